# Shared by ./check and ./play: installs the missing Debian packages, then configures a build folder.

# Everything the build, the tests and the game need, as Debian 12 package names.
RAVLIN_PACKAGES=(
  build-essential clang cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libopenal-dev
  libbullet-dev libsqlite3-dev nlohmann-json3-dev libspdlog-dev libfmt-dev libstb-dev libcli11-dev libglm-dev
)

# What `./check arm64` needs on top: the cross compiler, qemu to run its programs, and the arm64 builds of the
# libraries that the engine, the framework, the game and their tests link (multiarch).
RAVLIN_ARM64_PACKAGES=(
  g++-aarch64-linux-gnu qemu-user
  libgtest-dev:arm64 libgmock-dev:arm64 libbullet-dev:arm64 libsqlite3-dev:arm64 libspdlog-dev:arm64 libfmt-dev:arm64
)

ravlin_install_packages() { ravlin_install_missing "${RAVLIN_PACKAGES[@]}"; }

ravlin_install_arm64_packages() {
  if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    echo "Adding the arm64 package architecture"
    ravlin_as_root dpkg --add-architecture arm64
  fi
  ravlin_install_missing "${RAVLIN_ARM64_PACKAGES[@]}"
}

ravlin_install_missing() {
  local missing=()
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  ravlin_as_root apt-get update -qq
  ravlin_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

ravlin_as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  else
    sudo "$@"
  fi
}

# Configures build/PRESET once; later runs let the build tool notice changes by itself.
ravlin_configure() {
  local preset=$1
  if [ ! -f "build/$preset/CMakeCache.txt" ]; then
    cmake --preset "$preset" >/dev/null
  fi
}
