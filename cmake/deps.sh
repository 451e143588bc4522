# Sourced by test.sh and run.sh: installs the Debian packages the build needs, only when one
# is missing, so a machine that has them all never touches the network.
CINDRAL_PACKAGES=(
  cmake ninja-build ccache g++
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  nlohmann-json3-dev zlib1g-dev libcurl4-openssl-dev libglm-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
)

cindral_install_deps() {
  local missing=()
  local pkg
  for pkg in "${CINDRAL_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q < /dev/null
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" < /dev/null
}
