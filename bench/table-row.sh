# Sourced by the benchmark scripts: row <figure> <ours> <peer> <unit> <goal> prints a Markdown row
# with the ratio ours / peer ("-" where a figure is missing).
row() {
  awk -v f="$1" -v o="$2" -v p="$3" -v u="$4" -v g="$5" 'BEGIN {
    ratio = (o != "" && p != "" && p + 0 > 0) ? sprintf("%.3f", o / p) : "-"
    sep = (u == "" ? "" : " ")
    printf "| %s | %s | %s | %s | %s |\n", f, (o == "" ? "-" : o sep u), (p == "" ? "-" : p sep u), ratio, g
  }'
}
