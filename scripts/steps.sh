# Sourced by the scripts: each step of a command prints one line, and its
# output goes to a log that is shown only when the step fails.
#
#   step_log FILE        where the output goes from here on (truncated)
#   step "what" cmd...   runs cmd, prints "what ... ok (12 s)" or the failure
#                        with the step's own part of the log, and stops

step_log() {
    TESSEL_STEP_LOG="$1"
    mkdir -p "$(dirname "$TESSEL_STEP_LOG")"
    : >"$TESSEL_STEP_LOG"
}

step() {
    local what="$1" start=$SECONDS first status=0
    shift
    first=$(($(wc -l <"$TESSEL_STEP_LOG") + 1))
    printf '%-46s ' "$what" >&2
    "$@" >>"$TESSEL_STEP_LOG" 2>&1 || status=$?
    if [ "$status" -eq 0 ]; then
        echo "ok ($((SECONDS - start)) s)" >&2
        return 0
    fi
    echo "FAILED (exit $status)" >&2
    echo "---- output of this step (whole log: $TESSEL_STEP_LOG) ----" >&2
    tail -n +"$first" "$TESSEL_STEP_LOG" >&2
    exit "$status"
}
