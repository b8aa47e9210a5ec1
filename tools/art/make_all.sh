#!/bin/sh
# Regenerates all artwork. The Debian interpreter is named outright because it
# is the one that has numpy and Pillow; the scripts write relative to the root.
set -e
cd "$(dirname "$0")/../.."
/usr/bin/python3 tools/art/planet.py
/usr/bin/python3 tools/art/about.py
/usr/bin/python3 tools/art/about.py --scale 2
/usr/bin/python3 tools/art/help.py
/usr/bin/python3 tools/art/help.py --scale 2
/usr/bin/python3 tools/art/tabs.py
