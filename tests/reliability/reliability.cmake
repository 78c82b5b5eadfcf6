# Extra build settings of the reliability suite, included by tests/CMakeLists.txt after the
# suite is defined.
if(TARGET zelcfg_reliability_tests AND NOT WIN32)
  # The allocation-fault test counts and fails the library's allocations: the library's calls
  # of the allocation functions are redirected to the test's wrappers (static archive only).
  target_link_options(zelcfg_reliability_tests PRIVATE
    -Wl,--wrap=malloc -Wl,--wrap=calloc -Wl,--wrap=realloc
    -Wl,--wrap=_Znwm -Wl,--wrap=_Znam
    -Wl,--wrap=_ZnwmRKSt9nothrow_t -Wl,--wrap=_ZnamRKSt9nothrow_t)
endif()
