#!/usr/bin/env bash
# The manual page describes every option that --help lists, and names no option the
# program does not have.
#   man_page_options.sh PROGRAM MANPAGE
set -euo pipefail
program=$1
page=$2
options() { grep -oE -- '--[a-z][a-z-]*' | sort -u; }
help=$("$program" --help | sed '/^Files/,$d' | options)
# The page's own spelling of a dash is \-.
described=$(sed -n '/^\.SH OPTIONS/,/^\.SH /p' "$page" | sed 's/\\-/-/g' | options)
missing=$(comm -23 <(echo "$help") <(echo "$described"))
unknown=$(comm -13 <(echo "$help") <(echo "$described"))
[ -z "$missing" ] || { echo "the manual page lacks:" $missing; exit 1; }
[ -z "$unknown" ] || { echo "the manual page describes options the program lacks:" $unknown; exit 1; }
echo "manual page: all $(echo "$help" | wc -l) options of --help described"
