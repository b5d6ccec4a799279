#!/usr/bin/env bash
# Includes point down the layers only: the core, then the platform, then the subtitle editor's
# layout, the lists and the video (beside each other), then the windows, then start-up. A folder may
# include itself and the folders named for it here; any other include of the program's own
# folders fails with the file and the line.
set -euo pipefail
src="$(cd "$(dirname "$0")/../.." && pwd)/src"
core="document timing"
declare -A may=(
  [document]="document"
  [timing]="$core"
  [platform]="$core platform"
  [editor]="$core platform editor"
  [lists]="$core platform lists"
  [video]="$core platform video"
  [tiskanje]="$core platform editor lists tiskanje"
  [help]="$core platform editor lists help"
  [about]="$core platform editor lists about"
  [MyLintaro]="$core platform editor lists video tiskanje help about MyLintaro"
  [app]="$core platform editor lists video tiskanje help about MyLintaro app"
)
status=0
for dir in "$src"/*/; do
  folder=$(basename "$dir")
  if [ -z "${may[$folder]+set}" ]; then
    echo "FAIL: src/$folder has no place in the layers" >&2
    status=1
    continue
  fi
  while IFS=: read -r file line text; do
    target=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^/"]+)\/.*/\1/' <<<"$text")
    [ -n "${may[$target]+set}" ] || continue # not one of the program's folders
    case " ${may[$folder]} " in
      *" $target "*) ;;
      *) echo "FAIL: ${file#"$src"/}:$line includes $target/, a layer above $folder/" >&2
         status=1 ;;
    esac
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]+/' "$dir" || true)
done
exit $status
