#!/usr/bin/env bash
# What a desktop user meets at the command line: a usage error says why and ends with
# status 2, --help ends with where the files are (the XDG folders in force), and the
# user's LANGUAGE list comes before LANG, as for every translated program.
#   desktop_conventions.sh PROGRAM
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state XDG_CACHE_HOME=$work/cache
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
failures=0
fail() {
  echo "FAIL $1"
  failures=$((failures + 1))
}

for args in "--bogus" "--frames many" "--ui-lang de" "--size 0x0" "--headless extra"; do
  # shellcheck disable=SC2086
  "$program" $args >"$work/out" 2>"$work/err"
  rc=$?
  if [ "$rc" -ne 2 ] || ! [ -s "$work/err" ]; then
    fail "usage error '$args': status $rc (want 2), stderr: $(head -c 200 "$work/err")"
  fi
done

"$program" --help >"$work/help" 2>&1 || fail "--help: status $?"
# The last section of the help, after every option.
sed -n '/^Files/,$p' "$work/help" >"$work/files"
grep -q -- '^  --' "$work/files" && fail "options follow the files in --help"
for want in "Files" "$work/config/grovekeep/prefs.json" "$work/state/grovekeep/analytics.jsonl" \
  "$work/state/grovekeep/crashes/" "$work/cache/grovekeep/" "content pack"; do
  grep -qF -- "$want" "$work/files" || fail "--help does not end with '$want'"
done

# name LANGUAGE LANG EXPECTED_UI
start_in() {
  rm -f "$work/prefs.json"
  env -u LC_ALL -u LC_MESSAGES LANGUAGE="$2" LANG="$3" "$program" --headless --frames 30 \
    --prefs "$work/prefs.json" --log "$work/log" >/dev/null 2>&1 || fail "$1: status $?"
  grep -q "\"LanguageUI\": \"$4\"" "$work/prefs.json" || fail "$1: LanguageUI is not $4"
  grep -q "MakeLevelList_$4()" "$work/log" || fail "$1: the level list is not made for $4"
}
start_in "LANGUAGE=uk over LANG=en_US" uk en_US.UTF-8 UK
start_in "LANGUAGE=uk_UA:ru over LANG=ru_RU" uk_UA:ru ru_RU.UTF-8 UK
start_in "LANG=uk_UA alone" "" uk_UA.UTF-8 UK
start_in "LANGUAGE=ru over LANG=uk_UA" ru uk_UA.UTF-8 RU

[ "$failures" -eq 0 ] && echo "desktop conventions: all good"
exit "$failures"
