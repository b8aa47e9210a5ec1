#!/bin/sh
# Build Orvelle's compiled help file, help/Help.chm, from the HTML sources in
# help/src/ (Orvelle.hhp project, toc.hhc contents, index.hhk keyword index,
# the .htm pages and style.css). Run it from the repository root:
#     sh tools/help/build_help.sh
# It needs chmcmd, the CHM compiler from the Free Pascal utilities (Debian
# package fp-utils). The sources are copied to a scratch directory and
# compiled there, so help/src/ stays clean. chmcmd returns 0 even when it
# reports problems, so its log is checked instead: any "Error" or "Warning"
# line (missing page, broken link, missing contents file) makes the build
# fail with a non-zero exit status and help/Help.chm is left untouched. If
# chmls (same package) is installed, the finished file is also listed to make
# sure every page of the project actually ended up inside it.

set -eu

SRC=help/src
PROJECT=Orvelle.hhp
OUT=help/Help.chm

if [ ! -f "$SRC/$PROJECT" ]; then
    echo "build_help: $SRC/$PROJECT not found; run this from the repository root" >&2
    exit 1
fi
if ! command -v chmcmd >/dev/null 2>&1; then
    echo "build_help: chmcmd not found (install the fp-utils package)" >&2
    exit 1
fi

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT INT TERM

cp "$SRC"/* "$WORK"/
LOG="$WORK/chmcmd.log"
( cd "$WORK" && chmcmd "$PROJECT" ) >"$LOG" 2>&1 || {
    cat "$LOG" >&2
    echo "build_help: chmcmd failed" >&2
    exit 1
}
cat "$LOG"

if grep -qiE '^(error|warning)' "$LOG"; then
    echo "build_help: chmcmd reported problems (see above); $OUT not updated" >&2
    exit 1
fi

CHM="$WORK/Help.chm"
if [ ! -s "$CHM" ]; then
    echo "build_help: chmcmd did not write Help.chm" >&2
    exit 1
fi
if [ "$(head -c 4 "$CHM")" != "ITSF" ]; then
    echo "build_help: Help.chm does not start with the ITSF signature" >&2
    exit 1
fi

# Every file named in the [FILES] section must be inside the archive.
if command -v chmls >/dev/null 2>&1; then
    chmls list -n "$CHM" >"$WORK/contents.txt" 2>&1
    missing=0
    for f in $(sed -n '/^\[FILES\]/,/^\[/{/^\[/d;/^[[:space:]]*$/d;p}' \
               "$SRC/$PROJECT" | tr -d '\r'); do
        if ! grep -q "^/$f\$" "$WORK/contents.txt"; then
            echo "build_help: $f is missing from the compiled file" >&2
            missing=1
        fi
    done
    [ "$missing" -eq 0 ] || exit 1
fi

mv "$CHM" "$OUT"
echo "build_help: wrote $OUT ($(wc -c <"$OUT") bytes)"
