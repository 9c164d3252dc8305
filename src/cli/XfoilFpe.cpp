// Preloaded into Debian's xfoil. Its gfortran runtime switches floating-point traps on at
// start-up; with plotting off the program then stops with SIGFPE on divisions by zero that are
// harmless there. Replacing only feenableexcept is not enough: the runtime sets the trap bits
// itself through _gfortran_set_fpe.

extern "C" {

// NOLINTNEXTLINE(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp): the runtime's name
void _gfortran_set_fpe(int /*unused*/) {}

int feenableexcept(int /*unused*/) { // NOLINT(readability-inconsistent-declaration-parameter-name)
    return 0;
}
}
