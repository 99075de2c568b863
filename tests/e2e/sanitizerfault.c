/* sanitizerfault: a program of the sanitizer build with a fault that AddressSanitizer reports, a
   read one element past a block on the heap. The end-to-end library's own test checks with it
   that a sanitizer report fails an end-to-end test, whatever the program's exit code says. */

#include <stdio.h>
#include <stdlib.h>

__attribute__((noinline)) static int readPastTheEnd(const int* values, volatile int count) {
  return values[count];
}

int main(void) {
  int* values = calloc(4, sizeof *values);
  if (values == NULL) {
    return 2;
  }
  int past = readPastTheEnd(values, 4);
  free(values);
  printf("read %d\n", past);
  return 0;
}
