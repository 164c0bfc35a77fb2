#!/usr/bin/env bash
# The window as a screen reader meets it, through an accessibility bus of the journey's own: a
# frame named by its caption, the eleven picture buttons as push buttons named by their hints with
# their keys, and the list and the boxes named by theirs, each where the window shows it; the
# status panels' texts. Then through the bus alone, as a blind user works: a URL set into its box
# and 「データを書き込む」 pressed writes it; 「アイテムの削除」 pressed asks its question, which is
# read and answered No, and the item stays; 「コメントを大きく表示」 opens a frame of its own.
source "$(dirname "$0")/xsession.sh"

# pyatspi is Debian's, for Debian's python, whatever python comes first on PATH.
python=/usr/bin/python3
bus_launcher=/usr/libexec/at-spi-bus-launcher
registry=/usr/libexec/at-spi2-registryd
missing=()
[ -x "$bus_launcher" ] || missing+=("$bus_launcher (at-spi2-core)")
[ -x "$registry" ] || missing+=("$registry (at-spi2-core)")
command -v dbus-daemon >/dev/null || missing+=("dbus-daemon")
command -v dbus-send >/dev/null || missing+=("dbus-send (dbus-bin)")
"$python" -c 'import pyatspi' 2>/dev/null || missing+=("pyatspi for $python (python3-pyatspi)")
if [ ${#missing[@]} -gt 0 ]; then
    [ "${CI:-}" != true ] || fail "CI lacks ${missing[*]}"
    echo "SKIP: this machine lacks ${missing[*]}" >&2
    exit 77
fi

a11y() {
    "$python" "$(dirname "$0")/accessibility.py" "$@"
}

# A session bus of the journey's own; exports its address.
start_session_bus() {
    local fifo="$e2e_scratch/busfd" address
    mkfifo "$fifo"
    dbus-daemon --session --nofork --print-address=3 3>"$fifo" >"$e2e_scratch/dbus.log" 2>&1 &
    e2e_pids+=($!)
    read -r -t 30 address <"$fifo" || fail "the session bus did not start: $(cat "$e2e_scratch/dbus.log")"
    export DBUS_SESSION_BUS_ADDRESS=$address
}

# The accessibility bus, found through the session bus, and the registry on it that lists the
# programs a screen reader can read.
start_accessibility_bus() {
    local address
    "$bus_launcher" --launch-immediately >"$e2e_scratch/bus-launcher.log" 2>&1 &
    e2e_pids+=($!)
    poll 30 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress ||
        fail "the accessibility bus did not start: $(cat "$e2e_scratch/bus-launcher.log")"
    address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress | tr -d ' ')
    "$registry" >"$e2e_scratch/registry.log" 2>&1 &
    e2e_pids+=($!)
    poll 30 eval 'dbus-send --bus="$address" --print-reply --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner string:org.a11y.atspi.Registry |
        grep -q "boolean true"' ||
        fail "the registry did not start: $(cat "$e2e_scratch/registry.log")"
}

# The line of the tree $1 for the one object of role $2 named $3.
object_in() {
    local lines
    lines=$(awk -F'\t' -v role="$2" -v name="$3" '$2 == role && $3 == name' <<<"$1")
    [ -n "$lines" ] && [ "$(wc -l <<<"$lines")" -eq 1 ] || return 1
    printf '%s\n' "$lines"
}

# Field $2 of a line of the tree: 3 the name, 4 the description, 5 the key, 6 the place, 7 the text.
field() {
    cut -f "$2" <<<"$1"
}

# Where the layout places $1 on the screen, as the tree gives a place: "x y width height".
screen_place_of() {
    pixels_of "$1"
    echo "$((frame_x + px_left)) $((frame_y + px_top)) $px_width $px_height"
}

# The name of the object of role $2 where the layout places $3.
name_at() {
    awk -F'\t' -v role="$2" -v place="$(screen_place_of "$3")" \
        '$2 == role && $6 == place { print $3 }' <<<"$1"
}

has_frame() {
    object_in "$(a11y tree "$program_pid")" frame "Torvela 1.0"
}

export XDG_RUNTIME_DIR="$e2e_scratch/runtime"  # where the accessibility bus listens
mkdir -m 0700 "$XDG_RUNTIME_DIR"
start_x
start_session_bus
start_accessibility_bus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
program="$e2e_scratch/program"
start_program "$1" "$program"
window=$(wait_for_window "Torvela 1.0")
poll 30 has_frame || fail "the bus shows no frame named 'Torvela 1.0': $(a11y tree "$program_pid" 2>&1)"
tree=$(a11y tree "$program_pid")

frame=$(object_in "$tree" frame "Torvela 1.0")
[ "$(field "$frame" 1)" = 1 ] || fail "the frame is not a window of the program: $frame"
read -r frame_x frame_y frame_width frame_height <<<"$(field "$frame" 6)"
read -r left top < <(xwininfo -id "$window" |
    awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} END {print x, y}')
[ "$frame_x $frame_y $frame_width $frame_height" = "$left $top $(window_size "$window")" ] ||
    fail "the frame lies at $frame_x $frame_y $frame_width $frame_height, the window at $left $top $(window_size "$window")"

buttons=$(awk -F'\t' '$2 == "push button"' <<<"$tree" | wc -l)
[ "$buttons" -eq 11 ] || fail "the window has $buttons push buttons, not 11: $tree"
while IFS='|' read -r name hint key; do
    button=$(object_in "$tree" "push button" "$hint") || fail "no push button named $hint"
    [ "$(field "$button" 4)" = "$key" ] || fail "$hint is described as '$(field "$button" 4)', not $key"
    [ "$(field "$button" 5)" = "$key" ] || fail "$hint has the key '$(field "$button" 5)', not $key"
    [ "$(field "$button" 6)" = "$(screen_place_of "$name")" ] ||
        fail "$hint lies at $(field "$button" 6), the window paints it at $(screen_place_of "$name")"
done <<'EOF'
OpenUrl|URLを開く|Ctrl+O
CopyUrl|クリップボードにURLをコピー|Ctrl+Shift+C
NewItem|アイテムの新規作成|Ctrl+N
DeleteItem|アイテムの削除|Del
SaveItem|データを書き込む|Ctrl+S
CopyCustom1|カスタムフィールド1をクリップボードにコピー|Ctrl+B
CopyCustom2|カスタムフィールド2をクリップボードにコピー|Ctrl+P
ClearClipboard|クリップボードをクリア|Ctrl+Shift+Del
ShowComment|コメントを大きく表示|Ctrl+M
WriteShortcut|ショートカットを作成|Ctrl+L
ShowVersion|バージョン情報|F1
EOF

while IFS='|' read -r name role hint; do
    control=$(object_in "$tree" "$role" "$hint") || fail "no $role named $hint"
    [ "$(field "$control" 6)" = "$(screen_place_of "$name")" ] ||
        fail "$hint lies at $(field "$control" 6), not where $name is"
done <<'EOF'
lstMain|list|登録されているアイテムのリスト
txtTitle|text|アイテムのタイトル
txtURL|text|アイテムのURL
txtCustom0|text|カスタムフィールド1のタイトル
txtCustom1|text|カスタムフィールド1
txtCustom2|text|カスタムフィールド2のタイトル
txtCustom3|password text|カスタムフィールド2
txtText|text|アイテムのコメント
EOF
[ "$(name_at "$tree" label PositionPanel)" = "1/1" ] ||
    fail "the position panel reads '$(name_at "$tree" label PositionPanel)'"

# A save: the URL set through the box's own editable text, the button pressed through its action.
a11y set-text "$program_pid" "アイテムのURL" "https://a11y.example/"
url_box=$(object_in "$(a11y tree "$program_pid")" text "アイテムのURL")
[ "$(field "$url_box" 7)" = "https://a11y.example/" ] || fail "the URL box holds '$(field "$url_box" 7)'"
a11y press "$program_pid" "データを書き込む"
expected="$e2e_scratch/expected.txt"
printf '"https://a11y.example/"\r\n"ID"\r\n"ID"\r\n"PASSWORD"\r\n"PASSWORD"\r\n"\x83\x52\x83\x81\x83\x93\x83\x67"\r\n' \
    >"$expected"
saved() {
    written "$program/data/新規データ.txt" && cmp -s "$expected" "$program/data/新規データ.txt"
}
poll 30 saved || fail "the save did not write the URL: $(ls -A "$program/data")"
[ "$(ls -A "$program/data")" = "新規データ.txt" ] || fail "the save left $(ls -A "$program/data")"
said_saved() {
    [ "$(name_at "$(a11y tree "$program_pid")" label HintPanel)" = "「新規データ」を保存しました。" ]
}
poll 30 said_saved ||
    fail "the hint panel reads '$(name_at "$(a11y tree "$program_pid")" label HintPanel)'"

# A question, read and answered through the bus.
a11y press "$program_pid" "アイテムの削除"
asks() {
    local now
    now=$(a11y tree "$program_pid")
    object_in "$now" alert "確認" && object_in "$now" label "本当に削除しますか？"
}
poll 30 asks || fail "no question 本当に削除しますか？ on the bus: $(a11y tree "$program_pid" 2>&1)"
a11y press "$program_pid" "いいえ(N)"
asks_no_more() {
    local now
    now=$(a11y tree "$program_pid") || return 1
    [ -z "$(awk -F'\t' '$2 == "alert"' <<<"$now")" ] && ! window_titled "確認"
}
poll 30 asks_no_more || fail "the question stayed after No"
cmp "$expected" "$program/data/新規データ.txt" || fail "No changed the item"
object_in "$(a11y tree "$program_pid")" "list item" "新規データ" >/dev/null || fail "No took the entry"

# The comment window is a frame too, named by its caption.
a11y press "$program_pid" "コメントを大きく表示"
shows_comment() {
    object_in "$(a11y tree "$program_pid")" frame "新規データのコメント"
}
poll 30 shows_comment || fail "no frame 新規データのコメント on the bus: $(a11y tree "$program_pid" 2>&1)"
echo "accessibility: ok"
