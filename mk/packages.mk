# What reaches users: the Debian packages and the Windows release archive, with the tests
# that use them as a new machine would. None of this is part of `make test`.
PACKAGES_DIR := build/packages
DEB_DIR := build/deb
# What building the packages needs: the compilers and headers of the library and the tool
# (its language server's RapidJSON and the project file's TOML reader among them), help2man
# for the manual pages, LLVM's linker, which lays out the tool's code (tools/cli), and (used
# only here) dpkg-dev's dpkg-shlibdeps and file, which CPack's DEB generator runs, and
# lintian, which checks the packages.
PACKAGE_BUILD_PACKAGES := cmake g++ make pkg-config python3 libcli11-dev nlohmann-json3-dev \
  rapidjson-dev libtomlplusplus-dev help2man lld-14 dpkg-dev file lintian
# The packages are built as Debian builds its own, with its compiler and linker flags
# (hardening), installed into /usr.
DEB_FLAGS = -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DZELCFG_BUILD_TESTS=OFF \
  -DCMAKE_C_FLAGS="$$(dpkg-buildflags --get CFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
  -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
  -DCMAKE_SHARED_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)"
# A new Debian 12 root with a clone of the committed HEAD (../shared/tools/fresh-machine.sh);
# its own folder, so that other roots of this machine are left alone.
FRESH_MACHINE ?= ../shared/tools/fresh-machine.sh
FRESH_ROOT ?= /tmp/zelcfg-packages-root

package:
	@$(MAKE) deps PACKAGES="$(PACKAGE_BUILD_PACKAGES)" NPM_PACKAGE=
	rm -rf $(DEB_DIR)
	cmake -S . -B $(DEB_DIR) $(DEB_FLAGS)
	cmake --build $(DEB_DIR) -j $(JOBS)
	rm -f $(PACKAGES_DIR)/*.deb
	cd $(DEB_DIR) && cpack -G DEB -B $(CURDIR)/$(PACKAGES_DIR)
	rm -rf $(PACKAGES_DIR)/_CPack_Packages
	lintian --fail-on error,warning $(PACKAGES_DIR)/*.deb
	@ls $(PACKAGES_DIR)/*.deb

test-packages:
	FRESH_ROOT=$(FRESH_ROOT) $(FRESH_MACHINE) 'packaging/test_packages.sh'

# The API reference and the Release build of the DLL and the tool, in one archive.
dist-win32: build-win32 docs
	cmake -DBUILD_DIR=$(WIN32_RELEASE_DIR) -DDOCS_DIR=$(DOCS_DIR)/html -DSOURCE_DIR=. \
	  -DOUT_DIR=$(PACKAGES_DIR) -P packaging/dist_win32.cmake

test-dist-win32: dist-win32
	packaging/test_dist_win32.sh $(PACKAGES_DIR)/zelcfg-$$(packaging/release.sh)-win32.zip

# The VS Code extension as it ships: bundled, with the Release builds of zelcfg for Linux and
# Windows inside (build/packages/zelcfg-VERSION.vsix). Installing the tool's component needs
# its manual pages and the packages' documents as well.
VSIX_WORK := build/vsix

vsix: build-native build-win32
	cmake --build $(NATIVE_RELEASE_DIR) -j $(JOBS) --target zelcfg_package_doc zelcfg_help_files
	python3 packaging/build_vsix.py --work $(VSIX_WORK) --out $(PACKAGES_DIR) \
	  --version $$(packaging/release.sh) --linux-build $(NATIVE_RELEASE_DIR) \
	  --windows-bin $(WIN32_RELEASE_DIR)/bin

# The .vsix installed into a clean extensions folder and used: manifest, bundle, both servers
# (the Windows one under Wine).
test-vsix: vsix
	status=0; python3 tests/editors/vsix_check.py \
	  $(PACKAGES_DIR)/zelcfg-$$(packaging/release.sh).vsix $$(packaging/release.sh) \
	  --wine $(WIN32_RELEASE_DIR)/wine-run.sh || status=$$?; \
	$(WIN32_RELEASE_DIR)/wine-run.sh --stop; exit $$status

# syntax/zelcfg.vim again from the TextMate grammar, after a change of the grammar.
vim-syntax:
	python3 editors/vim/make_syntax.py editors/vscode/syntaxes/zelcfg.tmLanguage.json \
	  editors/vim/syntax/zelcfg.vim
