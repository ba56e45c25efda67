# Sourced by scripts that need Debian's archive itself (not just apt-get
# install): the address comes from this machine's own apt sources, so that a
# mirror or proxy set up there is used as it is.
#   nolt_debian_archive    prints the URI that serves this release's main suite

nolt_debian_archive() {
  local codename uri
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  # apt reads both source formats (one-line and deb822) for us; no release
  # files are needed, so this works before any apt-get update.
  uri=$(apt-get indextargets --no-release-info --format '$(TARGET_OF) $(RELEASE) $(REPO_URI)' 2>/dev/null |
    awk -v suite="$codename" '$1 == "deb" && $2 == suite { print $3; exit }')
  if [ -z "$uri" ]; then
    echo "No apt source serves Debian $codename here (see /etc/apt/sources.list*)." >&2
    return 1
  fi
  echo "${uri%/}"
}
