#!/bin/sh
# Regenerates every file under data/ from the sources under tools/: builds the
# asset generator, draws the tilesets, status bar, icon and fonts, synthesises and
# encodes the sounds, copies the outline font and writes the manifest.
# The same sources give the same bytes. Previews go to build/tools/.
set -e
cd "$(dirname "$0")/.."

OUT=build/tools
CONSOLE_FONT=/usr/share/consolefonts/Uni2-TerminusBold14.psf.gz
OUTLINE_FONT=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf

mkdir -p "$OUT" data/graphics/fonts data/sounds data/licenses
g++ -std=c++20 -O2 -Wall -Wextra tools/assetgen/*.cpp -lz -o "$OUT/assetgen"

"$OUT/assetgen" tilesets "$CONSOLE_FONT" tools/art data/graphics "$OUT/tileset-preview.png"
"$OUT/assetgen" guibar tools/art/guibar.txt data/graphics/guibar.png
"$OUT/assetgen" icon tools/art/icon.txt data/icons/quandrel.png
"$OUT/assetgen" fonts tools/art/font.txt data/graphics/fonts "$OUT/font-preview.png"
# The engine's default text face is asked for as "Verdana"; a free sans face answers.
install -D -m 644 "$OUTLINE_FONT" data/graphics/fonts/verdana/verdana.ttf

rm -rf "$OUT/wav"
"$OUT/assetgen" sounds "$OUT/wav"
rm -f data/sounds/*.ogg
for wav in "$OUT"/wav/*.wav; do
  oggenc -Q -q 3 --serial 1 -o "data/sounds/$(basename "$wav" .wav).ogg" "$wav"
done

zcat /usr/share/doc/console-setup-linux/copyright.fonts.gz |
  sed -n '/^== ter-u12b.bdf/,/^== 100dpi/p' | sed '1,4d;$d' > data/licenses/terminus-font.txt
cp /usr/share/doc/fonts-dejavu-core/copyright data/licenses/dejavu-fonts.txt

"$OUT/assetgen" manifest .
echo "assets written under data/; previews in $OUT/"
