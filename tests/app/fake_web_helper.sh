#!/bin/sh
# Stands in for the web windows' helper in the program's tests. Writes its process
# number and then its arguments, one a line, to $TOLVEX_FAKE_HELPER_LOG, says its
# window is shown, waits $TOLVEX_FAKE_HELPER_SECONDS (0.2 unless set) and ends as
# $TOLVEX_FAKE_HELPER_END asks: an exit status (0 unless set) or "crash".
if [ -n "${TOLVEX_FAKE_HELPER_LOG:-}" ]; then
  { echo "$$"; printf '%s\n' "$@"; } > "$TOLVEX_FAKE_HELPER_LOG"
fi
echo mostrada
# The pause runs apart from the test's own output, so that a helper ended early
# leaves nothing holding it open.
sleep "${TOLVEX_FAKE_HELPER_SECONDS:-0.2}" </dev/null >/dev/null 2>&1 &
wait $!
case "${TOLVEX_FAKE_HELPER_END:-0}" in
  crash) kill -SEGV $$ ;;
  *) exit "${TOLVEX_FAKE_HELPER_END:-0}" ;;
esac
