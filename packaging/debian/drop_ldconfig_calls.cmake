# Run by CPack after it made the packages (CPACK_POST_BUILD_SCRIPTS): CPack gives a package
# that installs a shared library postinst and postrm scripts that call ldconfig, which
# Debian's policy replaces by libc's ldconfig trigger (the triggers file of the runtime
# package). The scripts are taken out, and the package built again with dpkg-deb.
cmake_minimum_required(VERSION 3.25)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  set(tree ${package}.tree)
  file(REMOVE_RECURSE ${tree})
  execute_process(COMMAND dpkg-deb -R ${package} ${tree} COMMAND_ERROR_IS_FATAL ANY)
  # The packages have no maintainer scripts of their own: a script is CPack's ldconfig call.
  set(scripts)
  foreach(script postinst postrm)
    if(EXISTS ${tree}/DEBIAN/${script})
      file(READ ${tree}/DEBIAN/${script} text)
      if(text MATCHES "ldconfig")
        list(APPEND scripts ${tree}/DEBIAN/${script})
      endif()
    endif()
  endforeach()
  if(scripts)
    file(REMOVE ${scripts})
    execute_process(COMMAND dpkg-deb --root-owner-group -Zxz -b ${tree} ${package}
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  endif()
  file(REMOVE_RECURSE ${tree})
endforeach()
