# Shared by `./check web` and `./play web` (sourced after tools/setup.sh): the WebAssembly compiler and the
# browser from Debian's packages, and the C and C++ libraries the game links, built for WebAssembly from Debian's
# source packages once per machine. They are kept outside the checkout, one folder per compiler version, with a
# stamp per library version, so a fresh clone finds them built and a new Debian release of a library rebuilds it.

RAVLIN_WEB_PACKAGES=(emscripten chromium nodejs dpkg-dev tcl libgtest-dev)
# The source packages built for WebAssembly; googletest comes as source with libgtest-dev.
RAVLIN_WEB_SOURCES=(bullet sqlite3 libsdl2 freetype libsdl2-ttf benchmark)
# The header-only libraries, taken from their Debian -dev packages as they are.
RAVLIN_WEB_HEADERS=(spdlog fmt nlohmann stb CLI)

# The emscripten package finds its JavaScript helpers only among Debian's Node modules.
export NODE_PATH=/usr/share/nodejs

ravlin_web_cache() {
  local version
  version=$(cat /usr/share/emscripten/emscripten-version.txt)
  echo "${XDG_CACHE_HOME:-$HOME/.cache}/ravlin/web/emscripten-$version"
}

# Installs the packages and builds what is missing from the cache; RAVLIN_WEB_PREFIX names its install folder.
ravlin_web_setup() {
  ravlin_install_missing "${RAVLIN_WEB_PACKAGES[@]}"
  # Debian's npm is a package of its own; other builds of Node bring theirs along.
  command -v npm >/dev/null || ravlin_install_missing npm
  local cache
  cache=$(ravlin_web_cache)
  export RAVLIN_WEB_PREFIX="$cache/prefix"
  mkdir -p "$RAVLIN_WEB_PREFIX/include" "$RAVLIN_WEB_PREFIX/lib" "$cache/stamps"
  local header
  for header in "${RAVLIN_WEB_HEADERS[@]}"; do
    ln -sfn "/usr/include/$header" "$cache/prefix/include/$header"
  done
  ravlin_web_add_source_lists
  local source
  for source in "${RAVLIN_WEB_SOURCES[@]}"; do
    ravlin_web_build_source "$cache" "$source"
  done
  ravlin_web_build_googletest "$cache"
  ravlin_web_npm_install "$cache"
}

# `apt-get source` needs deb-src entries: the same archives, suites and keys as the deb entries.
ravlin_web_add_source_lists() {
  local list=/etc/apt/sources.list.d/ravlin-debian-src.sources
  if apt-cache showsrc --only-source bullet 2>/dev/null | grep -q '^Version:'; then return 0; fi
  echo "Adding Debian's source package lists ($list)"
  sed -n 's/^Types: deb$/Types: deb-src/; /^#/d; p' /etc/apt/sources.list.d/debian.sources >"$list.new"
  ravlin_as_root mv "$list.new" "$list"
  ravlin_as_root apt-get update -qq
}

ravlin_web_source_version() {
  apt-cache showsrc --only-source "$1" | awk '/^Version:/ { print $2; exit }'
}

# Fetches one Debian source package and builds it into the prefix, unless this version is built already.
ravlin_web_build_source() {
  local cache=$1 source=$2 version
  version=$(ravlin_web_source_version "$source")
  if [ -z "$version" ]; then
    echo "No Debian source package named $source: is the source list reachable?" >&2
    return 1
  fi
  local stamp="$cache/stamps/$source-$version"
  [ -f "$stamp" ] && return 0
  echo "Building $source $version for WebAssembly (once per machine, into $cache)" >&2
  local work="$cache/src/$source"
  rm -rf "$work" && mkdir -p "$work"
  # The download lands in a folder of ours, not one for apt's own download user.
  (cd "$work" && apt-get source -qq -o APT::Sandbox::User=root --download-only "$source=$version" >/dev/null &&
    dpkg-source -x --no-check ./*.dsc tree >/dev/null)
  (cd "$work/tree" && "ravlin_web_build_$(echo "$source" | tr - _)" "$cache/prefix") >"$work/build.log" 2>&1 || {
    echo "Building $source for WebAssembly failed; its log: $work/build.log" >&2
    tail -20 "$work/build.log" >&2
    return 1
  }
  rm -rf "$work/tree"
  touch "$stamp"
}

ravlin_web_jobs() { echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"; }

ravlin_web_cmake() {
  local prefix=$1
  shift
  emcmake cmake -S . -B web-build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@"
  cmake --build web-build -j "$(ravlin_web_jobs)" && cmake --install web-build
}

ravlin_web_build_bullet() {
  ravlin_web_cmake "$1" -DBUILD_BULLET2_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF \
    -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DINSTALL_LIBS=ON -DUSE_GRAPHICAL_BENCHMARK=OFF
}

# Debian's SQLite source is the whole tree: the single-file form is generated on this machine, then compiled.
ravlin_web_build_sqlite3() {
  local prefix=$1
  ./configure >/dev/null && make sqlite3.c sqlite3.h
  emcc -O2 -c sqlite3.c -o sqlite3.o -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION
  emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o
  cp sqlite3.h "$prefix/include/"
}

ravlin_web_build_libsdl2() {
  ravlin_web_cmake "$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
}

ravlin_web_build_freetype() {
  ravlin_web_cmake "$1" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_BROTLI=ON
}

ravlin_web_build_libsdl2_ttf() {
  ravlin_web_cmake "$1" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
}

# Its version comes from git, which a source package lacks: Debian's build passes the upstream version too.
ravlin_web_build_benchmark() {
  local upstream
  upstream=$(dpkg-parsechangelog -S Version | sed 's/-[^-]*$//')
  ravlin_web_cmake "$1" -DGIT_VERSION="$upstream" -DBENCHMARK_ENABLE_TESTING=OFF -DBENCHMARK_ENABLE_GTEST_TESTS=OFF -DBENCHMARK_ENABLE_WERROR=OFF \
    -DBENCHMARK_ENABLE_LTO=OFF
}

# GoogleTest's source ships with libgtest-dev; its version is the package's.
ravlin_web_build_googletest() {
  local cache=$1 version
  version=$(dpkg-query -W -f='${Version}' libgtest-dev)
  local stamp="$cache/stamps/googletest-$version"
  [ -f "$stamp" ] && return 0
  echo "Building googletest $version for WebAssembly" >&2
  local work="$cache/src/googletest"
  rm -rf "$work" && mkdir -p "$work" && cp -r /usr/src/googletest/. "$work/tree"
  # With the game's kind of exceptions, so a test that throws fails instead of stopping the program.
  (cd "$work/tree" && ravlin_web_cmake "$cache/prefix" -Dgtest_disable_pthreads=ON -DCMAKE_CXX_FLAGS=-fwasm-exceptions) \
    >"$work/build.log" 2>&1 || {
    echo "Building googletest for WebAssembly failed; its log: $work/build.log" >&2
    return 1
  }
  rm -rf "$work/tree"
  touch "$stamp"
}

# The browser tests' one outside module, at the version the lock file pins, kept outside the checkout.
ravlin_web_npm_install() {
  local cache=$1 lock=tests/web/package-lock.json
  [ -f "$lock" ] || return 0
  local modules="$cache/node/$(sha256sum "$lock" | cut -c1-16)"
  if [ ! -d "$modules/node_modules" ]; then
    echo "Installing the browser tests' Node modules into $modules" >&2
    mkdir -p "$modules"
    cp tests/web/package.json "$lock" "$modules/"
    (cd "$modules" && npm ci --silent --no-audit --no-fund) >&2
  fi
  export RAVLIN_WEB_NODE_MODULES="$modules/node_modules"
}
