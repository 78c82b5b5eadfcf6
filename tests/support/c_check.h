/* The check of the C test programs: a failed condition is named with its line and counted in
 * `failures`, and the program goes on. */
#ifndef ZELCFG_TESTS_C_CHECK_H_
#define ZELCFG_TESTS_C_CHECK_H_

#include <stdio.h>

static int failures = 0;

#define CHECK(cond)                                                         \
  do {                                                                      \
    if (!(cond)) {                                                          \
      fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
      ++failures;                                                           \
    }                                                                       \
  } while (0)

#endif /* ZELCFG_TESTS_C_CHECK_H_ */
