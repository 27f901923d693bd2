#!/usr/bin/env bash
# tools/web/enable-deb-src: the deb-src entries it would add for a set of apt sources.
#   web_deb_src.sh SCRIPT
set -u
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# check NAME STATUS EXPECTED: runs the script over $work/etc, compares status and output.
check() {
  local name=$1 status=$2 expected=$3
  GROVEKEEP_APT_ETC="$work/etc" "$script" --print >"$work/out" 2>"$work/err"
  local rc=$?
  if [ "$rc" -ne "$status" ] || ! diff -u <(printf '%s' "$expected") "$work/out" >"$work/diff"; then
    echo "FAIL $name: status $rc (want $status)"
    sed 's/^/    /' "$work/diff" "$work/err"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}
# sources FILE CONTENT: a fresh etc folder holding one sources file.
sources() {
  rm -rf "$work/etc"
  mkdir -p "$work/etc/sources.list.d"
  printf '%s\n' "$2" >"$work/etc/$1"
}

sources sources.list.d/debian.sources "Types: deb
# a comment inside
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: https://example.org/apt
Suites: stable
Components: main

Types: deb
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main contrib
Enabled: no

Types: deb
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main"
check "deb822: Debian stanzas only, enabled ones, with their keys" 0 "Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
"

sources sources.list "# deb http://deb.debian.org/debian bookworm main
deb [signed-by=/k.gpg] http://deb.debian.org/debian bookworm main
deb https://example.org/apt stable main
deb http://security.debian.org/debian-security bookworm-security main"
check "one-line entries keep their options" 0 "deb-src [signed-by=/k.gpg] http://deb.debian.org/debian bookworm main
deb-src http://security.debian.org/debian-security bookworm-security main
"

sources sources.list.d/debian.sources "Types: deb deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main"
check "a source archive already there: nothing to add" 0 ""

sources sources.list "deb https://example.org/apt stable main"
check "no Debian archive: an error" 1 ""

[ "$failures" -eq 0 ]
