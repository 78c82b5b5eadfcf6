#!/bin/sh
# Prints the release number of the project, as CMakeLists.txt's project() gives it: the one
# that everything else is compared with.
sed -n 's/^project(ZelCfg VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../CMakeLists.txt"
