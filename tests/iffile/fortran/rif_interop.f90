! tests/iffile/fortran/rif_interop.f90: a Fortran program that writes and
! reads results interface files with its own WRITE and READ statements, for
! the interoperability test of the toolkit (tests/iffile/interop_test.cpp).
!
! Built by the test build (tests/CMakeLists.txt) with
!     gfortran -O1 -o rif_interop tests/iffile/fortran/rif_interop.f90
!
!   rif_interop write DIR   writes DIR/fortran.OIF (formatted) and
!                           DIR/fortran.OIU (unformatted): two W1MOTION
!                           records, a TEXT record of two lines, IEND
!   rif_interop read DIR    reads DIR/toolkit.OIF and DIR/toolkit.OIU up to
!                           IEND and lists each record in DIR/fortran.txt:
!                           a line "OIF" or "OIU", then per record its name,
!                           its number of words and each word (ES16.8), or
!                           for TEXT its lines between brackets
! Exit code 0 when done, 1 on a read or write failure.
program rif_interop
  implicit none
  character(len=512) :: mode, dir
  integer :: ios

  call get_command_argument(1, mode)
  call get_command_argument(2, dir)
  ios = 0
  if (trim(mode) == 'write') then
    call write_formatted(trim(dir)//'/fortran.OIF', ios)
    if (ios == 0) call write_unformatted(trim(dir)//'/fortran.OIU', ios)
  else if (trim(mode) == 'read') then
    open(30, file=trim(dir)//'/fortran.txt', status='replace', form='formatted', iostat=ios)
    if (ios == 0) call read_formatted(trim(dir)//'/toolkit.OIF', ios)
    if (ios == 0) call read_unformatted(trim(dir)//'/toolkit.OIU', ios)
    close(30)
  else
    ios = 1
  end if
  if (ios /= 0) then
    write(*, '(a,i6)') 'rif_interop failed, iostat ', ios
    stop 1
  end if

contains

  subroutine sample(r1, r2)
    real, intent(out) :: r1(6), r2(9)
    r1 = [6.0, 1.0, 1.0, 0.5, -1.25, 3.0e10]
    r2 = [9.0, 1.0, 2.0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0]
  end subroutine

  subroutine write_formatted(path, ios)
    character(len=*), intent(in) :: path
    integer, intent(out) :: ios
    real :: r1(6), r2(9)
    character(len=72) :: line
    call sample(r1, r2)
    open(20, file=path, status='replace', form='formatted', iostat=ios)
    if (ios /= 0) return
    write(20, '(a8,1p,4e16.8)') 'W1MOTION', r1(1:4)
    write(20, '(8x,1p,4e16.8)') r1(5:6)
    write(20, '(a8,1p,4e16.8)') 'W1MOTION', r2(1:4)
    write(20, '(8x,1p,4e16.8)') r2(5:9)
    write(20, '(a8,1p,4e16.8)') 'TEXT    ', 0.0, 0.0, 2.0, 72.0
    line = 'written by a Fortran program'
    write(20, '(a72)') line
    line = 'second line'
    write(20, '(a72)') line
    write(20, '(a8,4f16.2)') 'IEND    ', 0.0, 0.0, 0.0, 0.0
    close(20)
  end subroutine

  subroutine write_unformatted(path, ios)
    character(len=*), intent(in) :: path
    integer, intent(out) :: ios
    real :: r1(6), r2(9)
    character(len=72) :: line
    call sample(r1, r2)
    open(21, file=path, status='replace', form='unformatted', access='sequential', iostat=ios)
    if (ios /= 0) return
    write(21) 'W1MOTION', r1(1:4)
    write(21) r1(5:6)
    write(21) 'W1MOTION', r2(1:4)
    write(21) r2(5:9)
    write(21) 'TEXT    ', 0.0, 0.0, 2.0, 72.0
    line = 'written by a Fortran program'
    write(21) line
    line = 'second line'
    write(21) line
    write(21) 'IEND    ', 0.0, 0.0, 0.0, 0.0
    close(21)
  end subroutine

  subroutine list(name, n, w)
    character(len=8), intent(in) :: name
    integer, intent(in) :: n
    real, intent(in) :: w(:)
    integer :: k
    write(30, '(a8,i8)') name, n
    do k = 1, n
      write(30, '(1p,e16.8)') w(k)
    end do
  end subroutine

  subroutine read_formatted(path, ios)
    character(len=*), intent(in) :: path
    integer, intent(out) :: ios
    character(len=8) :: name
    character(len=72) :: line
    real :: w(1000)
    integer :: n, k, nl
    open(20, file=path, status='old', form='formatted', iostat=ios)
    if (ios /= 0) return
    write(30, '(a)') 'OIF'
    do
      read(20, '(a8,4e16.8)', iostat=ios) name, w(1:4)
      if (ios /= 0) return
      if (name == 'IEND    ') exit
      if (name == 'TEXT    ') then
        nl = nint(w(3))
        write(30, '(a8,i8)') name, nl
        do k = 1, nl
          read(20, '(a72)', iostat=ios) line
          if (ios /= 0) return
          write(30, '(a,a,a)') '[', trim(line), ']'
        end do
        cycle
      end if
      n = nint(w(1))
      if (n > 4) read(20, '(8x,4e16.8)', iostat=ios) w(5:n)
      if (ios /= 0) return
      call list(name, n, w)
    end do
    close(20)
  end subroutine

  subroutine read_unformatted(path, ios)
    character(len=*), intent(in) :: path
    integer, intent(out) :: ios
    character(len=8) :: name
    character(len=72) :: line
    real :: w(1000)
    integer :: n, k, nl
    open(21, file=path, status='old', form='unformatted', access='sequential', iostat=ios)
    if (ios /= 0) return
    write(30, '(a)') 'OIU'
    do
      read(21, iostat=ios) name, w(1:4)
      if (ios /= 0) return
      if (name == 'IEND    ') exit
      if (name == 'TEXT    ') then
        nl = nint(w(3))
        write(30, '(a8,i8)') name, nl
        do k = 1, nl
          read(21, iostat=ios) line
          if (ios /= 0) return
          write(30, '(a,a,a)') '[', trim(line), ']'
        end do
        cycle
      end if
      n = nint(w(1))
      if (n > 4) read(21, iostat=ios) w(5:n)
      if (ios /= 0) return
      call list(name, n, w)
    end do
    close(21)
  end subroutine

end program
