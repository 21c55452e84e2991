! tests/graphics/drivers/fortran/read_records.f90: a Fortran program that
! reads a plot file of unformatted sequential records of fixed length with
! its own READ statements, for the tests of the neutral plot file and the
! command file (tests/graphics/drivers/neutral, tests/graphics/drivers/cmdfile).
!
! Built by the test build (tests/CMakeLists.txt) with
!     gfortran -O1 -o read_records tests/graphics/drivers/fortran/read_records.f90
!
!   read_records FILE N OUT   reads records of N 32-bit words from FILE up to
!                             its end and writes one line per record to OUT:
!                             the four characters of word 1, then all N
!                             words as integers (reals by their bit pattern)
! Exit code 0 when done, 1 on an open or read failure.
program read_records
  implicit none
  character(len=1024) :: file, out, arg
  integer :: n, ios, k
  integer(4) :: w(1000)
  character(len=4) :: head

  call get_command_argument(1, file)
  call get_command_argument(2, arg)
  call get_command_argument(3, out)
  read(arg, *) n
  open(10, file=trim(file), status='old', form='unformatted', access='sequential', iostat=ios)
  if (ios /= 0) stop 1
  open(11, file=trim(out), status='replace', form='formatted', iostat=ios)
  if (ios /= 0) stop 1
  do
    read(10, iostat=ios) (w(k), k = 1, n)
    if (ios < 0) exit
    if (ios > 0) stop 1
    head = transfer(w(1), head)
    write(11, '(A4,1000(1X,I0))') head, (w(k), k = 1, n)
  end do
  close(10)
  close(11)
end program read_records
