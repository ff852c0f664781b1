# Sourced by the other scripts.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Installs those of the named Debian packages that are missing, and says so.
install_packages() {
  if ! command -v apt-get >/dev/null; then
    echo "No apt-get here, so relying on your own equivalents of: $*" >&2
    return
  fi
  local package missing=() as_root=()
  for package; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing missing packages: ${missing[*]}"
  if ((EUID != 0)); then
    command -v sudo >/dev/null || { echo "That needs root or sudo." >&2; exit 1; }
    as_root=(sudo)
  fi
  if [[ ${missing[*]} == *:i386* ]]; then
    echo "Adding the i386 architecture to dpkg"
    "${as_root[@]}" dpkg --add-architecture i386
  fi
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Builds a preset with warnings as errors, and runs its tests.
test_preset() {
  cmake --preset "$1" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
  cmake --build --preset "$1"
  ctest --preset "$1"
}
