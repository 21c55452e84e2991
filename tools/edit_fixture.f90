! tools/edit_fixture.f90: prints the reference table of Fortran edit results for the edit descriptor tests.
!
! Regenerate: gfortran -o /tmp/ef tools/edit_fixture.f90 && /tmp/ef > tests/fixtures/edit/edit_fixture.txt
!
! Line forms (fields separated by one blank, texts between brackets):
!   W <edit> D <16 hex digits of the double> [<result>]
!   W <edit> R <8 hex digits of the real> [<result>]
!   W <edit> I <decimal integer> [<result>]
!   W <edit> A [<text>] [<result>]
!   R <edit> D|R|I [<field>] <hex digits of the result, or the decimal integer>
! A result of ERR means the runtime refused the edit (for a write) or the
! field (for a read).
program edit_fixture
  implicit none
  integer, parameter :: dp = kind(1d0)
  real(dp) :: zero, big, v(44), g(22)
  real :: zero4, r(22)
  integer(8) :: iv(12)
  character(len=12) :: fe(14), ee(22), ge(16), ie(10), re(6), rfe(6)
  character(len=12) :: fields(28)
  integer :: i, j

  zero = 0
  zero4 = 0
  big = huge(zero)

  v = [ 0.0_dp, -zero, 1.0_dp, -1.0_dp, 0.125_dp, 0.375_dp, 2.5_dp, 3.5_dp, -2.5_dp, 0.5_dp, &
        0.05_dp, 0.005_dp, 1.5_dp, 123.456_dp, -123.456_dp, 99.995_dp, 9.995_dp, 0.1_dp, &
        1.0_dp/3, -2.0_dp/3, 1.0e-100_dp, 1.0e100_dp, -1.0e-100_dp, 1.0e-5_dp, 12345.678_dp, &
        1.0e10_dp, big, tiny(zero), tiny(zero)*epsilon(zero), 3.14159265358979_dp, &
        0.999999_dp, 9999999.5_dp, 1.0e22_dp, 1.0e23_dp, -0.001_dp, 0.0005_dp, 1.0e-300_dp, &
        9.9996_dp, 999.95_dp, big*2, -big*2, (big*2)-(big*2), 5.0e-324_dp * 0 - 1.0e-320_dp, &
        123456789012.0_dp ]

  fe = [ character(len=12) :: 'F5.2', 'F3.0', 'F8.3', 'F10.0', 'F0.2', 'F4.1', 'F12.6', &
         'F25.15', 'F1.0', 'F2.0', 'F40.30', 'F9.4', 'F0.0', 'F3.1' ]
  ee = [ character(len=12) :: 'E10.3', 'E12.4', 'E9.3', '1PE10.3', '1PE12.5', '2PE12.4', &
         '-1PE12.4', 'E12.4E3', '1PE12.4E3', 'E10.3E1', 'E0.3', '4PE10.3', '5PE10.3', &
         '-3PE10.3', 'E10.0', '1PE10.0', 'E15.7', '1PE25.16', 'E8.1', '0PE11.4', &
         '1PE10.3E4', '-2PE12.3' ]
  ge = [ character(len=12) :: 'G10.3', 'G12.4', 'G12.5', 'G15.7E3', '1PG12.4', '2PG12.4', &
         'G10.3E1', 'G0.3', 'G10.0', 'G25.16', 'G8.1', 'G6.2', '-1PG12.4', 'G14.6', &
         '1PG10.3', 'G11.4E2' ]

  do j = 1, size(fe)
    do i = 1, size(v)
      call wd(trim(fe(j)), v(i))
    end do
  end do
  do j = 1, size(ee)
    do i = 1, size(v)
      call wd(trim(ee(j)), v(i))
    end do
  end do
  do j = 1, size(ge)
    do i = 1, size(v)
      call wd(trim(ge(j)), v(i))
    end do
  end do

  ! Values at the switch points of G: just below 0.1, 0.1 itself, and
  ! either side of 10**d minus half a unit in the d-th digit.
  g = [ nearest(0.1_dp, -1.0_dp), 0.1_dp, 0.09999_dp, 0.099995_dp, 0.0999949_dp, &
        0.09999949999_dp, 0.0999995_dp, 9999.5_dp, nearest(9999.5_dp, -1.0_dp), &
        nearest(9999.5_dp, 1.0_dp), 99999.5_dp, nearest(99999.5_dp, -1.0_dp), 999.95_dp, &
        9999999.5_dp, nearest(9999999.5_dp, -1.0_dp), 0.1_dp - 5.0e-6_dp, 10.0_dp**4, &
        -9999.5_dp, -0.0999995_dp, 99.95_dp, 0.95_dp, 9.5_dp ]
  do i = 1, size(g)
    call wd('G12.4', g(i))
    call wd('G12.5', g(i))
    call wd('G14.6', g(i))
    call wd('G15.7', g(i))
    call wd('1PG12.4', g(i))
    call wd('G10.1', g(i))
    call wd('G10.2E1', g(i))
  end do

  ! Reals (32-bit): their exact binary value through the same edits.
  r = [ 0.1, 1.0/3, 16777217.0, huge(zero4), tiny(zero4), tiny(zero4)*epsilon(zero4), 0.125, &
        2.5, -zero4, 1.0e-10, -1.5, 3.14159265, 0.3, 1.0e10, 123.456, 99.995, 0.05, 1.0e30, &
        -1.0e-30, 9999.5, 0.0999995, 7.0 ]
  rfe = [ character(len=12) :: 'F12.9', 'E14.7', '1PE14.7', 'G14.7', 'F40.30', 'G10.3' ]
  do j = 1, size(rfe)
    do i = 1, size(r)
      call wr4(trim(rfe(j)), r(i))
    end do
  end do

  ! Integers.
  iv = [ 0_8, 1_8, -1_8, 7_8, -7_8, 12345_8, -12345_8, 99999_8, 100000_8, -99999_8, &
         huge(0_8), -huge(0_8) - 1 ]
  ie = [ character(len=12) :: 'I5', 'I5.3', 'I1', 'I0', 'I3.0', 'I10.10', 'I20', 'I6.6', &
         'I0.3', 'I2' ]
  do j = 1, size(ie)
    do i = 1, size(iv)
      call wi(trim(ie(j)), iv(i))
    end do
  end do

  ! Texts.
  call wa('A', 'abc')
  call wa('A3', 'abcde')
  call wa('A5', 'abc')
  call wa('A1', 'xyz')
  call wa('A4', 'wave')

  ! Formatted input.
  fields = [ character(len=12) :: '  12345', ' 1.5+3', ' 15-3', ' 1.5E', '1.5D2', '1.5e2', &
             '1.5q2', '.', '-', '', '1 2 3', '-12.5E-2', '+.5', '0.1', '1E-400', '3x', &
             '1.5.2', '1.5E+', '-0', '123', '12E3', '1e', '2.5d-1', 'E5', '-1 . 2 5', &
             '0.30000000001', '16777217', '1.2-1' ]
  rfe = [ character(len=12) :: 'F7.2', 'E10.3', 'F10.0', 'G12.4', 'F12.5', 'F7.2' ]
  re = [ character(len=12) :: 'I6', 'I12', 'I3', 'I6', 'I6', 'I6' ]
  do i = 1, size(fields)
    do j = 1, 5
      call rd(trim(rfe(j)), fields(i))
    end do
    call rr('F7.2', fields(i))
    call rr('F12.0', fields(i))
    call ri(trim(re(1)), fields(i))
    call ri(trim(re(2)), fields(i))
  end do
  call ri('I20', '9223372036854775807')
  call ri('I20', '-9223372036854775808')
  call ri('I3', '- 5')
  call ri('I3', '+')

contains

  subroutine emit(kind, edit, value, buf, ios)
    character(len=*), intent(in) :: kind, edit, value, buf
    integer, intent(in) :: ios
    integer :: n
    if (ios /= 0) then
      write(*, '(A)') 'W ' // edit // ' ' // kind // ' ' // value // ' [ERR]'
    else
      n = index(buf, '|', back=.true.)
      write(*, '(A)') 'W ' // edit // ' ' // kind // ' ' // value // ' [' // buf(1:n-1) // ']'
    end if
  end subroutine

  subroutine wd(edit, x)
    character(len=*), intent(in) :: edit
    real(dp), intent(in) :: x
    character(len=400) :: buf
    character(len=16) :: hex
    integer :: ios
    write(hex, '(Z16.16)') transfer(x, 0_8)
    buf = ''
    write(buf, '(' // edit // ',A)', iostat=ios) x, '|'
    call emit('D', edit, hex, buf, ios)
  end subroutine

  subroutine wr4(edit, x)
    character(len=*), intent(in) :: edit
    real, intent(in) :: x
    character(len=400) :: buf
    character(len=8) :: hex
    integer :: ios
    write(hex, '(Z8.8)') transfer(x, 0)
    buf = ''
    write(buf, '(' // edit // ',A)', iostat=ios) x, '|'
    call emit('R', edit, hex, buf, ios)
  end subroutine

  subroutine wi(edit, k)
    character(len=*), intent(in) :: edit
    integer(8), intent(in) :: k
    character(len=400) :: buf
    character(len=24) :: dec
    integer :: ios
    write(dec, '(I0)') k
    buf = ''
    write(buf, '(' // edit // ',A)', iostat=ios) k, '|'
    call emit('I', edit, trim(dec), buf, ios)
  end subroutine

  subroutine wa(edit, s)
    character(len=*), intent(in) :: edit, s
    character(len=400) :: buf
    integer :: ios
    buf = ''
    write(buf, '(' // edit // ',A)', iostat=ios) s, '|'
    call emit('A', edit, '[' // s // ']', buf, ios)
  end subroutine

  subroutine rd(edit, field)
    character(len=*), intent(in) :: edit, field
    real(dp) :: x
    integer :: ios
    character(len=16) :: hex
    read(field, '(BN,' // edit // ')', iostat=ios) x
    if (ios /= 0) then
      hex = 'ERR'
    else
      write(hex, '(Z16.16)') transfer(x, 0_8)
    end if
    write(*, '(A)') 'R ' // edit // ' D [' // field // '] ' // trim(hex)
  end subroutine

  subroutine rr(edit, field)
    character(len=*), intent(in) :: edit, field
    real :: x
    integer :: ios
    character(len=8) :: hex
    read(field, '(BN,' // edit // ')', iostat=ios) x
    if (ios /= 0) then
      hex = 'ERR'
    else
      write(hex, '(Z8.8)') transfer(x, 0)
    end if
    write(*, '(A)') 'R ' // edit // ' R [' // field // '] ' // trim(hex)
  end subroutine

  subroutine ri(edit, field)
    character(len=*), intent(in) :: edit, field
    integer(8) :: k
    integer :: ios
    character(len=24) :: dec
    read(field, '(BN,' // edit // ')', iostat=ios) k
    if (ios /= 0) then
      dec = 'ERR'
    else
      write(dec, '(I0)') k
    end if
    write(*, '(A)') 'R ' // edit // ' I [' // field // '] ' // trim(dec)
  end subroutine

end program edit_fixture
