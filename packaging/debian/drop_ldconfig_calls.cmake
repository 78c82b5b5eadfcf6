# Run by CPack after it made the packages (CPACK_POST_BUILD_SCRIPTS): CPack gives a package
# that installs a shared library postinst and postrm scripts that call ldconfig, which
# Debian's policy replaces by libc's ldconfig trigger (the triggers file of the package).
# The scripts are taken out of such packages, which are built again with dpkg-deb.
cmake_minimum_required(VERSION 3.25)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  set(tree ${package}.tree)
  file(REMOVE_RECURSE ${tree})
  execute_process(COMMAND dpkg-deb -R ${package} ${tree} COMMAND_ERROR_IS_FATAL ANY)
  if(EXISTS ${tree}/DEBIAN/triggers)
    file(STRINGS ${tree}/DEBIAN/triggers triggers)
    if("activate-noawait ldconfig" IN_LIST triggers)
      file(REMOVE ${tree}/DEBIAN/postinst ${tree}/DEBIAN/postrm)
      execute_process(COMMAND dpkg-deb --root-owner-group -Zxz -b ${tree} ${package}
                      OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    endif()
  endif()
  file(REMOVE_RECURSE ${tree})
endforeach()
