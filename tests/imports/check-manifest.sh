#!/usr/bin/env bash
# The program's manifest, as built into planet.exe, declares its display scaling in the form each
# Windows reads: without it Vista to 11 stretch the whole program as a bitmap, blurred. Windows 10
# (1607) and later read dpiAwareness: per monitor, version 2 first (each window follows its monitor's
# DPI, WM_DPICHANGED), version 1 where 1607 knows no version 2. Vista to 8.1 read dpiAware, which must
# say system awareness: those Windows never tell a window its monitor's DPI, and "true/pm" would
# promise 8.1 that the program follows it there.
#   check-manifest.sh planet.exe
set -euo pipefail
exe=$1
rsrc=$(mktemp)
trap 'rm -f "$rsrc" "$rsrc.xml"' EXIT
i686-w64-mingw32-objcopy -O binary --only-section=.rsrc "$exe" "$rsrc"
tr -d '\r' <"$rsrc" | grep -a -z -o '<?xml.*</assembly>' | tr -d '\0' >"$rsrc.xml" || true
if [ ! -s "$rsrc.xml" ]; then
  echo "$exe: no manifest in its resources" >&2
  exit 1
fi
/usr/bin/python3 - "$exe" "$rsrc.xml" <<'PY'
import re, sys
import xml.etree.ElementTree as ET

exe, text = sys.argv[1], open(sys.argv[2], encoding="utf-8").read()
problems = []
V1, V3 = "urn:schemas-microsoft-com:asm.v1", "urn:schemas-microsoft-com:asm.v3"
WS2005 = "http://schemas.microsoft.com/SMI/2005/WindowsSettings"
WS2016 = "http://schemas.microsoft.com/SMI/2016/WindowsSettings"
try:
    root = ET.fromstring(text)
except ET.ParseError as e:
    sys.exit(f"{exe}: manifest is not well-formed XML: {e}")
if root.tag != f"{{{V1}}}assembly":
    problems.append(f"root element is {root.tag}, not the asm.v1 assembly")

# XP refuses a manifest that declares one namespace twice.
declared = re.findall(r'xmlns(?::\w+)?="([^"]*)"', text)
for uri in sorted(set(declared)):
    if declared.count(uri) > 1:
        problems.append(f"namespace {uri} declared {declared.count(uri)} times")
if "compatibility" in text:
    problems.append("has a <compatibility> section")

settings = root.findall(f"{{{V3}}}application/{{{V3}}}windowsSettings")
if len(settings) != 1:
    problems.append(f"{len(settings)} asmv3 application/windowsSettings elements, want 1")
def values(ns, name):
    return [(e.text or "").strip() for s in settings for e in s.findall(f"{{{ns}}}{name}")]

# Vista to 8.1: dpiAware, in the 2005 namespace; "true" is system awareness.
aware = values(WS2005, "dpiAware")
if aware != ["true"]:
    problems.append(f"dpiAware (2005 namespace) is {aware}, want ['true'] (system awareness)")
# 10 (1607) and later read dpiAwareness first: its first value the system knows is the one that counts.
# 1703 and later know permonitorv2; 1607 skips it and must find permonitor next.
awareness = values(WS2016, "dpiAwareness")
def first_known(known):
    return [next((v.strip().lower() for v in a.split(",") if v.strip().lower() in known), None) for a in awareness]
if first_known({"unaware", "system", "permonitor", "permonitorv2"}) != ["permonitorv2"]:
    problems.append(f"dpiAwareness (2016 namespace) is {awareness}, want its first known value 'permonitorv2'")
if first_known({"unaware", "system", "permonitor"}) != ["permonitor"]:
    problems.append(f"dpiAwareness (2016 namespace) is {awareness}, want 'permonitor' for Windows 10 1607")
# An element in the wrong namespace is silently ignored by Windows.
for e in root.iter():
    local = e.tag.split("}")[-1]
    if local in ("dpiAware", "dpiAwareness") and e.tag not in (f"{{{WS2005}}}dpiAware", f"{{{WS2016}}}dpiAwareness"):
        problems.append(f"{local} in the wrong namespace: {e.tag}")

if problems:
    print("\n".join(f"{exe}: {p}" for p in problems))
    sys.exit(1)
print(f"{exe}: manifest declares per-monitor DPI awareness (dpiAwareness {awareness[0]}; dpiAware true)")
PY
