# Shared by ./check and ./play: installs the missing Debian packages, then configures a build folder.

# Everything the build, the tests and the game need, as Debian 12 package names.
RAVLIN_PACKAGES=(
  build-essential clang cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libopenal-dev
  libbullet-dev libsqlite3-dev nlohmann-json3-dev libspdlog-dev libfmt-dev libstb-dev libcli11-dev libglm-dev
  gnuplot-nox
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
  local package installed native
  native=$(dpkg --print-architecture)
  # One question to the package database for all of them, so a run with nothing to do stays quick. A library
  # installed for this machine and for arm64 answers as "name:amd64" and "name:arm64", other packages by name.
  installed=$'\n'$(dpkg-query -W -f='${binary:Package} ${db:Status-Abbrev}\n' "$@" 2>/dev/null || true)
  for package in "$@"; do
    [[ $installed == *$'\n'"$package ii"* || $installed == *$'\n'"$package:$native ii"* ]] || missing+=("$package")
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
    echo "Building the $preset build for the first time (about half a minute on 15 cores, some minutes on a small machine)." >&2
    cmake --preset "$preset" >/dev/null
  fi
}

# Builds PRESET (and the targets given after it), showing the build's progress on one line of stderr; prints
# nothing when nothing changed, and the build's whole output when it fails.
ravlin_build() {
  local preset=$1
  shift
  local log
  log=$(mktemp)
  if cmake --build --preset "$preset" "$@" 2>&1 | tee "$log" | ravlin_progress; then
    rm -f "$log"
    return 0
  fi
  cat "$log" >&2
  rm -f "$log"
  return 1
}

# Turns the build tool's "[done/total] step" lines into "Building: 40% (77 of 193 steps)" on stderr: rewritten
# in place on a terminal, one line per tenth otherwise. The step that only re-checks the source folders is no
# progress and shows nothing.
ravlin_progress() {
  local line percent shown=-1
  while IFS= read -r line; do
    [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]] || continue
    [ "${BASH_REMATCH[1]}" -gt 0 ] || continue
    percent=$((100 * BASH_REMATCH[1] / BASH_REMATCH[2]))
    if [ -t 2 ]; then
      printf '\rBuilding: %3d%% (%d of %d steps)' "$percent" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" >&2
    elif [ "$shown" -lt 0 ] || [ $((percent / 10)) -gt $((shown / 10)) ]; then
      printf 'Building: %3d%% (%d of %d steps)\n' "$percent" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" >&2
    else
      continue
    fi
    shown=$percent
  done
  if [ -t 2 ] && [ "$shown" -ge 0 ]; then printf '\n' >&2; fi
  return 0
}
