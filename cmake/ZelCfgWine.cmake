# Runs the cross-built test programs under Wine: generates build-tree/wine-run.sh, which uses
# a private Wine prefix inside the build tree, and makes it the emulator of every executable.
find_program(ZELCFG_WINE NAMES wine REQUIRED)
find_program(ZELCFG_WINEBOOT NAMES wineboot REQUIRED)
find_program(ZELCFG_WINESERVER NAMES wineserver
  PATHS /usr/lib/wine /usr/lib/i386-linux-gnu/wine /usr/lib/x86_64-linux-gnu/wine)
if(NOT ZELCFG_WINESERVER)
  set(ZELCFG_WINESERVER wineserver)
endif()

set(ZELCFG_WINEPREFIX ${PROJECT_BINARY_DIR}/wineprefix)
set(ZELCFG_WINE_RUN ${PROJECT_BINARY_DIR}/wine-run.sh)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${ZELCFG_WINE_RUN}
  @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
  WORLD_READ WORLD_EXECUTE)

if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ZELCFG_WINE_RUN})
endif()
