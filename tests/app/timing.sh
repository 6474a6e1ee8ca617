# Sourced by the benchmark scripts.
# best RUNS COMMAND...: the shortest of RUNS runs of COMMAND, in seconds.
best() {
    local runs="$1" shortest=""
    shift
    for _ in $(seq "$runs"); do
        local start end
        start=$(date +%s.%N)
        "$@"
        end=$(date +%s.%N)
        shortest=$(awk -v s="$start" -v e="$end" -v b="$shortest" \
            'BEGIN { t = e - s; printf "%.3f", (b == "" || t < b) ? t : b }')
    done
    echo "$shortest"
}
