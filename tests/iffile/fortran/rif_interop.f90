! tests/iffile/fortran/rif_interop.f90: a Fortran program that writes and
! reads results interface files with its own WRITE and READ statements, for
! the interoperability test of the toolkit (tests/iffile/interop_test.cpp).
!
! Built by the test build (tests/CMakeLists.txt) with
!     gfortran -O1 -o rif_interop tests/iffile/fortran/rif_interop.f90
!
!   rif_interop write DIR   writes DIR/fortran.OIF (formatted) and
!                           DIR/fortran.OIU (unformatted): IDENT, GCOORD,
!                           GELREF1 (type 2), GNODE (type 3), BNMASS
!                           (type 5), two W1MOTION records, a TEXT record of
!                           two lines, IEND
!   rif_interop read DIR    reads DIR/toolkit.OIF and DIR/toolkit.OIU up to
!                           IEND and lists each record in DIR/fortran.txt:
!                           a line "OIF" or "OIU", then per record its name,
!                           its number of words and each word (ES16.8), or
!                           for TEXT its lines between brackets
! Exit code 0 when done, 1 on a read or write failure.
!
! Records of the groups of types 2, 3 and 5 hold no word count in either
! form: the first card or record holds words 2 to 5, continuation cards
! (blank name field) or records (numbers only) the further words, and the
! record ends where a card or record with a name begins. The unformatted
! reader therefore reads the file as a stream of records (4-byte length,
! the bytes, the length again), so that it sees each record's length: a
! record with a name is 24 bytes long, a capital letter, capitals and
! digits, blanks to the eighth character, then four reals.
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

  ! The records of the groups without a word count, word 1 (NW) first.
  subroutine uncounted(ident, coord, elref, node, mass)
    real, intent(out) :: ident(5), coord(5), elref(13), node(5), mass(9)
    integer :: k
    ident = [5.0, 1.0, 1.0, 0.0, 0.0]
    coord = [5.0, 7.0, 1.5, -2.0, 3.25]
    elref(1:2) = [13.0, 3.0]
    do k = 3, 13
      elref(k) = real(k - 2) * 0.5
    end do
    node = [5.0, 12.0, 7.0, 6.0, 123456.0]
    mass = [9.0, 7.0, 6.0, 1.0, 1.0, 2.5e3, 0.0, -4.0, 1.0e-3]
  end subroutine

  logical function is_uncounted(name)
    character(len=8), intent(in) :: name
    is_uncounted = name == 'IDENT   ' .or. name == 'GCOORD  ' .or. name == 'GELREF1 ' .or. &
                   name == 'GNODE   ' .or. name == 'BNMASS  '
  end function

  ! Formatted: words 2 to 5 on the first card, the rest on continuation
  ! cards of four.
  subroutine put_uncounted_f(u, name, r)
    integer, intent(in) :: u
    character(len=*), intent(in) :: name
    real, intent(in) :: r(:)
    integer :: k
    character(len=8) :: n8
    n8 = name
    write(u, '(a8,1p,4e16.8)') n8, r(2:5)
    do k = 6, size(r), 4
      write(u, '(8x,1p,4e16.8)') r(k:min(k + 3, size(r)))
    end do
  end subroutine

  ! Unformatted: words 2 to 5 with the name, the rest in one record.
  subroutine put_uncounted_u(u, name, r)
    integer, intent(in) :: u
    character(len=*), intent(in) :: name
    real, intent(in) :: r(:)
    character(len=8) :: n8
    n8 = name
    write(u) n8, r(2:5)
    if (size(r) > 5) write(u) r(6:)
  end subroutine

  subroutine write_formatted(path, ios)
    character(len=*), intent(in) :: path
    integer, intent(out) :: ios
    real :: r1(6), r2(9), ident(5), coord(5), elref(13), node(5), mass(9)
    character(len=72) :: line
    call sample(r1, r2)
    call uncounted(ident, coord, elref, node, mass)
    open(20, file=path, status='replace', form='formatted', iostat=ios)
    if (ios /= 0) return
    call put_uncounted_f(20, 'IDENT', ident)
    call put_uncounted_f(20, 'GCOORD', coord)
    call put_uncounted_f(20, 'GELREF1', elref)
    call put_uncounted_f(20, 'GNODE', node)
    call put_uncounted_f(20, 'BNMASS', mass)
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
    real :: r1(6), r2(9), ident(5), coord(5), elref(13), node(5), mass(9)
    character(len=72) :: line
    call sample(r1, r2)
    call uncounted(ident, coord, elref, node, mass)
    open(21, file=path, status='replace', form='unformatted', access='sequential', iostat=ios)
    if (ios /= 0) return
    call put_uncounted_u(21, 'IDENT', ident)
    call put_uncounted_u(21, 'GCOORD', coord)
    call put_uncounted_u(21, 'GELREF1', elref)
    call put_uncounted_u(21, 'GNODE', node)
    call put_uncounted_u(21, 'BNMASS', mass)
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
    character(len=80) :: card
    character(len=72) :: line
    real :: w(1000)
    integer :: n, k, nl
    logical :: ahead
    open(20, file=path, status='old', form='formatted', iostat=ios)
    if (ios /= 0) return
    write(30, '(a)') 'OIF'
    ahead = .false.
    do
      if (.not. ahead) read(20, '(a80)', iostat=ios) card
      if (ios /= 0) return
      ahead = .false.
      name = card(1:8)
      read(card(9:72), '(4e16.8)', iostat=ios) w(1:4)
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
      if (is_uncounted(name)) then
        ! Words 2 to 5, then four words a continuation card.
        w(2:5) = w(1:4)
        n = 5
        do
          read(20, '(a80)', iostat=ios) card
          if (ios /= 0) return
          if (card(1:8) /= '        ') exit
          read(card(9:72), '(4e16.8)', iostat=ios) w(n + 1:n + 4)
          if (ios /= 0) return
          n = n + 4
        end do
        ahead = .true.
        w(1) = real(n)
        call list(name, n, w)
        cycle
      end if
      n = nint(w(1))
      if (n > 4) read(20, '(8x,4e16.8)', iostat=ios) w(5:n)
      if (ios /= 0) return
      call list(name, n, w)
    end do
    close(20)
  end subroutine

  ! The next record of a stream of unformatted sequential records: its
  ! bytes in b, its length in nb.
  subroutine next_record(u, b, nb, ios)
    integer, intent(in) :: u
    character(len=1), intent(out) :: b(8192)
    integer, intent(out) :: nb, ios
    integer :: m
    read(u, iostat=ios) nb
    if (ios /= 0) return
    if (nb < 0 .or. nb > size(b)) then
      ios = 2
      return
    end if
    read(u, iostat=ios) b(1:nb)
    if (ios /= 0) return
    read(u, iostat=ios) m
    if (ios == 0 .and. m /= nb) ios = 3
  end subroutine

  logical function named(b, nb)
    character(len=1), intent(in) :: b(:)
    integer, intent(in) :: nb
    integer :: k
    named = .false.
    if (nb /= 24) return
    if (b(1) < 'A' .or. b(1) > 'Z') return
    k = 2
    do while (k <= 8)
      if (.not. ((b(k) >= 'A' .and. b(k) <= 'Z') .or. (b(k) >= '0' .and. b(k) <= '9'))) exit
      k = k + 1
    end do
    do while (k <= 8)
      if (b(k) /= ' ') return
      k = k + 1
    end do
    named = .true.
  end function

  subroutine read_unformatted(path, ios)
    character(len=*), intent(in) :: path
    integer, intent(out) :: ios
    character(len=8) :: name
    character(len=1) :: b(8192)
    real :: w(1000)
    integer :: n, k, nl, nb
    logical :: ahead
    open(21, file=path, status='old', form='unformatted', access='stream', iostat=ios)
    if (ios /= 0) return
    write(30, '(a)') 'OIU'
    ahead = .false.
    do
      if (.not. ahead) call next_record(21, b, nb, ios)
      if (ios /= 0) return
      ahead = .false.
      if (nb /= 24) then
        ios = 4
        return
      end if
      name = transfer(b(1:8), name)
      w(1:4) = transfer(b(9:24), w(1:4))
      if (name == 'IEND    ') exit
      if (name == 'TEXT    ') then
        nl = nint(w(3))
        write(30, '(a8,i8)') name, nl
        do k = 1, nl
          call next_record(21, b, nb, ios)
          if (ios /= 0) return
          write(30, '(a,a,a)') '[', trim(transfer(b(1:nb), repeat(' ', nb))), ']'
        end do
        cycle
      end if
      if (is_uncounted(name)) then
        ! Words 2 to 5, then the numbers of each record up to a named one.
        w(2:5) = w(1:4)
        n = 5
        do
          call next_record(21, b, nb, ios)
          if (ios /= 0) return
          if (named(b, nb)) exit
          w(n + 1:n + nb / 4) = transfer(b(1:nb), w(1:nb / 4))
          n = n + nb / 4
        end do
        ahead = .true.
        w(1) = real(n)
        call list(name, n, w)
        cycle
      end if
      n = nint(w(1))
      if (n > 4) then
        call next_record(21, b, nb, ios)
        if (ios /= 0) return
        if (nb /= 4 * (n - 4)) then
          ios = 5
          return
        end if
        w(5:n) = transfer(b(1:nb), w(1:n - 4))
      end if
      call list(name, n, w)
    end do
    close(21)
  end subroutine

end program
