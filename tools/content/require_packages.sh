# Sourced by the content steps: `require PACKAGE...` stops the step with the names of the
# Debian packages that are not installed. Installs nothing.
require() {
  local missing=()
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "$(basename "$0"): missing Debian package(s): ${missing[*]} (apt-get install ${missing[*]})" >&2
    exit 1
  fi
}
