#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian package from a release build of its own: built with CPack,
# linted with no error and no warning, installed with apt-get, started from
# its menu entry on X11 and as a Wayland client, then removed with --purge
# leaving nothing behind (tests/package/install.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --preset package
cmake --build build-package --target kestrune kestrune_icon_files kestrune_compressed_docs -- -j2
rm -f build-package/kestrune_*.deb
(cd build-package && cpack -G DEB)
deb=$(ls build-package/kestrune_*.deb)
lintian --fail-on error,warning --display-info "$deb"
bash tests/package/install.sh "$deb"
