# Sourced by the set-up scripts: installs Debian packages that are missing.
#   install_missing_packages PACKAGE...
# On a fresh machine the automatic updates often hold the package manager's
# lock; apt then waits for it (up to LOCK_WAIT seconds) instead of failing.

LOCK_WAIT="${ORIVEL_APT_LOCK_WAIT:-1800}"

package_missing() {
  ! dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

# True while another program holds one of the package manager's locks
# (/proc/locks names a locked file by its inode).
package_manager_busy() {
  local lock inode
  for lock in /var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock \
    /var/cache/apt/archives/lock; do
    inode=$(stat -c %i "$lock" 2>/dev/null) || continue
    grep -qE "^[0-9]+: .*:$inode " /proc/locks 2>/dev/null && return 0
  done
  return 1
}

install_missing_packages() {
  local missing=() p sudo=
  for p in "$@"; do
    package_missing "$p" && missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  echo "Installing missing packages: ${missing[*]}" >&2
  [[ $(id -u) -ne 0 ]] && sudo=sudo
  if package_manager_busy; then
    echo "Another installation holds the package manager's lock; waiting for it (up to ${LOCK_WAIT} s)..." >&2
  fi
  local waiting=(-o "DPkg::Lock::Timeout=$LOCK_WAIT")
  # apt-get update takes the lists lock, which the timeout does not cover.
  local deadline=$((SECONDS + LOCK_WAIT))
  while ! $sudo apt-get "${waiting[@]}" update -qq; do
    if ((SECONDS >= deadline)) || ! package_manager_busy; then
      return 1
    fi
    sleep 5
  done
  DEBIAN_FRONTEND=noninteractive $sudo apt-get "${waiting[@]}" install -y -qq --no-install-recommends \
    "${missing[@]}" >&2
}
