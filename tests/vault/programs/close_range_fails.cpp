// Preloaded into the PAM helper to stand in for a kernel without close_range (before 5.9).
#include <cerrno>

extern "C" int close_range(unsigned int, unsigned int, int) {
    errno = ENOSYS;
    return -1;
}
