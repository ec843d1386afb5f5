# The road on the X11 desktop that scripts/run builds, for the measurements
# that run on it (measure, desktops): sourced, with $work, $editor, $parlivo
# and $parlivo_env set.

# Stops process $1, at last by force.
stop() {
  kill "$1" 2>/dev/null || true
  for _ in $(seq 100); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.05; done
  kill -9 "$1" 2>/dev/null || true
}

# One instance of the program with its timing category on (its log in
# $work/timing.log), the clipboard holding text, the editor in front; its
# process id in $parlivo_pid.
road_start() {
  printf 'what the clipboard held' | xclip -selection clipboard -loops 1 &
  "${parlivo_env[@]}" QT_LOGGING_RULES="parlivo.timing=true" "$parlivo" 2>"$work/timing.log" &
  parlivo_pid=$!
  sleep 2
  xdotool windowactivate --sync "$editor"
  sleep 0.3
}

# Per press: down released copy changed restored mapped painted (server ms),
# and the program's own request and outcome stamps put on the server's clock.
# Columns: the four pieces, press and last key up to the card mapped, restore
# to request, request to outcome, outcome to mapped, press to the card painted
# (-1 where no paint was seen).
pieces() {
  awk '
    FNR == NR {
      if ($2 == "translate" && $3 == "request") request[++requests] = $4
      if ($2 == "translate" && $3 == "outcome") outcome[++outcomes] = $4
      next
    }
    $1 == "clock" { offset = $3 - $2; next }
    $1 == "press" && $7 >= 0 {
      sent = -1; came = -1
      for (i = 1; i <= requests; i++) if (request[i] - offset >= $6 - 1) { sent = request[i] - offset; break }
      if (sent >= 0) for (i = 1; i <= outcomes; i++) if (outcome[i] - offset >= sent) { came = outcome[i] - offset; break }
      printf "%d %d %d %d %d %d %.1f %.1f %.1f %d\n", $4 - $2, $5 - $4, $6 - $5, $7 - $6, $7 - $2, $7 - $3,
        sent - $6, came - sent, $7 - came, ($8 >= 0) ? $8 - $2 : -1
    }' "$work/timing.log" "$1"
}
percentile() { # column, p (0..100), file
  awk -v c="$1" '{print $c}' "$3" | sort -n |
    awk -v p="$2" '{v[NR] = $1} END {i = int((NR * p + 99) / 100); if (i < 1) i = 1; print v[i]}'
}
