#!/bin/bash
# Gives a Wine prefix Wine's own fonts: Marlett, which draws the minimise,
# maximise and close buttons of every caption, and Tahoma, the face of
# "MS Shell Dlg". Debian's Wine finds the bitmap system fonts of its data
# folder by itself but registers none of its TrueType fonts, so without this
# captions show "0 1 r" and dialogs fall back to another face. Linked, not
# copied: they follow the installed package.
#   winefonts.sh PREFIX
set -euo pipefail
fonts="$1/drive_c/windows/Fonts"
mkdir -p "$fonts"
for font in /usr/share/wine/fonts/*.ttf; do
    [ -e "$font" ] && ln -sf "$font" "$fonts/"
done
