#!/usr/bin/env bash
# The include check fails on each planted wrong include of a small tree and passes on
# the same tree without them.
set -euo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/base" "$tree/shell/gui" "$tree/export" "$tree/c3d/gui" "$tree/analog/adc" "$tree/main"
echo '#include <string>' >"$tree/base/Text.h"
echo '#include "base/Text.h"' >"$tree/shell/App.h"
echo '#include "shell/App.h"' >"$tree/export/Records.h"
printf '#include "export/Records.h"\n#include "analog/adc/AdcReader.h"\n' >"$tree/c3d/C3d.h"
echo '#include "c3d/C3d.h"' >"$tree/analog/adc/AdcReader.h"
printf '#include <wx/frame.h>\n#include "shell/App.h"\n' >"$tree/shell/gui/Frame.h"
echo '#include "shell/gui/Frame.h"' >"$tree/shell/gui/Frame.cpp"
echo '#include "shell/gui/Frame.h"' >"$tree/shell/gui/Menus.h"
printf '#include "../../shell/gui/Frame.h"\n#include "c3d/C3d.h"\n' >"$tree/c3d/gui/View.h"
echo '#include "c3d/gui/View.h"' >"$tree/main/Kinds.cpp"
"$check" "$tree" >/dev/null

fails() {
    local file=$1 line=$2 expected=$3 saved output
    saved=$(cat "$tree/$file")
    echo "$line" >>"$tree/$file"
    if output=$("$check" "$tree"); then
        echo "not caught: $line in $file"
        exit 1
    fi
    grep -qF "$expected" <<<"$output" || { echo "unexpected report: $output"; exit 1; }
    echo "$saved" >"$tree/$file"
}
fails shell/App.h '#include "c3d/C3d.h"' 'shell/App.h:2: includes the higher layer'"'"'s c3d/C3d.h'
fails export/Records.h '#include "c3d/C3d.h"' 'export/Records.h:2: includes the higher layer'"'"'s c3d/C3d.h'
fails base/Text.h '#include "platform/Dirs.h"' 'base/Text.h:2: includes the higher layer'"'"'s platform/Dirs.h'
fails c3d/C3d.h '#include <wx/string.h>' 'c3d/C3d.h:3: only gui folders include wx headers'
fails shell/gui/Frame.h '#include "c3d/gui/View.h"' 'shell/gui/Frame.h:3: includes the higher layer'"'"'s c3d/gui/View.h'
fails c3d/C3d.h '#include "../shell/gui/Frame.h"' 'c3d/C3d.h:3: includes the higher layer'"'"'s shell/gui/Frame.h'
fails c3d/gui/View.h '#include "main/Kinds.h"' 'c3d/gui/View.h:3: includes the higher layer'"'"'s main/Kinds.h'
fails shell/gui/Frame.cpp '#include "shell/gui/Menus.h"' 'the gui units include each other in a cycle: shell/gui/'
mkdir "$tree/extras" && echo '#include "base/Text.h"' >"$tree/extras/X.h"
if "$check" "$tree" >/dev/null; then echo "an unknown folder passed"; exit 1; fi
echo "every planted include was caught"
