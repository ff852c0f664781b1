// The header stands alone in C, and a C program gets its answer.

#include <pacewell.h>

int main(void) {
  return getSizeSwitch_B51(174, 4877, 1820, true) == 1457 ? 0 : 1;
}
