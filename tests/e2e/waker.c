/* waker <times-a-second>: a process that is never idle yet never busy: its second thread sleeps
   and wakes that many times a second, while the first sleeps for good. The end-to-end library's
   own test checks with it that a wait for an idle program counts every thread's wake-ups. */

#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static void* wakeUp(void* interval) {
  for (;;)
    nanosleep((const struct timespec*)interval, NULL);
  return NULL;
}

int main(int argc, char** argv) {
  char* end = NULL;
  long times = argc == 2 ? strtol(argv[1], &end, 10) : 0;
  if (argc != 2 || end == argv[1] || *end != '\0' || times <= 0 || times > 1000) {
    fprintf(stderr, "usage: waker <times-a-second, 1 to 1000>\n");
    return 2;
  }
  static struct timespec interval;
  interval.tv_sec = times == 1 ? 1 : 0;
  interval.tv_nsec = times == 1 ? 0 : 1000000000L / times;
  pthread_t thread;
  if (pthread_create(&thread, NULL, wakeUp, &interval) != 0) {
    fprintf(stderr, "waker: cannot start a thread\n");
    return 1;
  }
  for (;;)
    pause();
}
