# Shared by ./check and ./play: installs the missing Debian packages, then configures a build folder.

# Everything the build, the tests and the game need, as Debian 12 package names.
RAVLIN_PACKAGES=(
  build-essential clang cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libopenal-dev
  libbullet-dev libsqlite3-dev nlohmann-json3-dev libspdlog-dev libfmt-dev libstb-dev libcli11-dev libglm-dev
)

ravlin_install_packages() {
  local missing=()
  local package
  for package in "${RAVLIN_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures build/PRESET once; later runs let the build tool notice changes by itself.
ravlin_configure() {
  local preset=$1
  if [ ! -f "build/$preset/CMakeCache.txt" ]; then
    cmake --preset "$preset" >/dev/null
  fi
}
