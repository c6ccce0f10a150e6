#!/usr/bin/env bash
# Runs the real program: its port, its answer to a ping, its complaints, and a clean stop.
set -euo pipefail
program=$1
folder=$(mktemp -d)
trap 'jobs -p | xargs -r kill; rm -rf "$folder"' EXIT

mkfifo "$folder/output"
"$program" --port 0 --data-dir "$folder/data" --seed 1 >"$folder/output" &
server=$!
read -r -t 30 line <"$folder/output"
port=${line#Listening on 127.0.0.1:}
read -r -t 30 line <"$folder/output"
[[ $line == "Data folder: $folder/data" ]]

exec 3<>"/dev/tcp/127.0.0.1/$port"
printf '\x03\x00\x00\x00\x89\x13\x01' >&3
[[ $(timeout 30 od -An -tx1 -N7 <&3) == ' 03 00 00 00 8a 13 01' ]]

# fails STATUS ARGUMENTS: the program must say one line and exit with STATUS.
fails() {
  local status=0
  timeout 30 "$program" --data-dir "${data:-$folder/other}" "${@:2}" 2>"$folder/errors" || status=$?
  cat "$folder/errors"
  [[ $status == "$1" && $(wc -l <"$folder/errors") == 1 ]]
}
fails 3 --port "$port"
fails 2 --port 70000
fails 2 --config "$folder/missing"
fails 2 --max-connections 0
grep -qx 'ovanta-server: --max-connections: must be a whole number from 1 (see --help)' \
  "$folder/errors"
echo '{"roundTime": 0}' >"$folder/season.json"
fails 1 --port 0 --config "$folder"

# A second server on the first one's data folder, and a database that is damaged, are refused with
# the folder's or the file's name, and leave the folder as it was.
before=$(ls -l --time-style=+%s.%N "$folder/data")
data=$folder/data fails 4 --port 0
grep -q "data folder $folder/data;" "$folder/errors"
[[ $(ls -l --time-style=+%s.%N "$folder/data") == "$before" ]]
mkdir "$folder/damaged"
printf 'x%.0s' {1..8192} >"$folder/damaged/accounts.db"
data=$folder/damaged fails 5 --port 0
grep -q "$folder/damaged/accounts.db is damaged" "$folder/errors"
[[ $(tr -d x <"$folder/damaged/accounts.db" | wc -c) == 0 && $(stat -c %s "$folder/damaged/accounts.db") == 8192 ]]

# serve NAME COMMAND...: runs the program in the background, its output in NAME.out and NAME.err,
# until it listens or has gone, and keeps its process in $served.
serve() {
  "${@:2}" >"$folder/$1.out" 2>"$folder/$1.err" &
  served=$!
  for _ in $(seq 300); do
    grep -q '^Listening' "$folder/$1.out" && break
    kill -0 $served && sleep 0.1
  done
}

# A limit of connections beyond what the process may open is cut, with a warning.
serve limited bash -c 'ulimit -n 200 && exec "$@"' - "$program" --port 0 \
  --data-dir "$folder/limited" --max-connections 1024
kill -TERM $served
wait $served || true
grep -q 'takes 136 connections, not 1024' "$folder/limited.err"

# A setting spelt wrong is warned of, with its file, and a hang-up stops the server cleanly. Each
# line of the log tells its time.
mkdir "$folder/spelt"
echo '{"roundTyme": 60}' >"$folder/spelt/season.json"
serve spelt "$program" --port 0 --data-dir "$folder/spelt-data" --config "$folder/spelt"
kill -HUP $served
wait $served
stamp='[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}Z'
grep -qxE "$stamp $folder/spelt/season.json: roundTyme is not a setting, and left out" \
  "$folder/spelt.err"
grep -qxE "$stamp Stopping on SIGHUP" "$folder/spelt.err"
[[ $(wc -l <"$folder/spelt.err") == 2 ]]

# A data folder given relative to where the server starts is printed whole, and so is it when a
# second server is refused it.
serve relative bash -c 'cd "$1" && exec "$2" --port 0 --data-dir ./here/../relative' - "$folder" \
  "$program"
(cd "$folder" && data=./here/../relative fails 4 --port 0)
grep -q "data folder $(cd "$folder" && pwd -P)/relative;" "$folder/errors"
kill -TERM $served
wait $served
grep -qx "Data folder: $(cd "$folder" && pwd -P)/relative" "$folder/relative.out"

kill -TERM "$server"
wait "$server"
