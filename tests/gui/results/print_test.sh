#!/usr/bin/env bash
# "Print" against a real CUPS server: starts a cupsd of its own (own
# configuration, spool and socket in a temporary folder), adds a cups-pdf
# queue as the default printer, lets the test program print page 7.2 and the
# report of a file and check the PDFs that arrive, then removes the queue so that there is no default
# printer and checks the failure message. The server is stopped at the end.
#
# Usage: print_test.sh PROGRAM. Exit 77 (skipped) where CUPS cannot run here;
# under CI=true that is a failure instead.
set -euo pipefail

program=${1:?usage: print_test.sh PROGRAM}

skip() {
  echo "print_test: $*" >&2
  if [[ "${CI:-}" == "true" ]]; then
    echo "print_test: CUPS must run in CI; failing" >&2
    exit 1
  fi
  echo "print_test: SKIPPED" >&2
  exit 77
}

# The packages come with the test set-up (scripts/install-deps.sh --tests).
missing=()
for p in cups cups-client printer-driver-cups-pdf poppler-utils; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  skip "missing ${missing[*]}; run scripts/install-deps.sh --tests"
fi
if [[ $(id -u) -ne 0 ]]; then
  skip "cupsd and the cups-pdf backend need root"
fi
export PATH="$PATH:/usr/sbin:/sbin"
for tool in cupsd lpadmin lpstat cupsreject pdfinfo pdftoppm; do
  command -v "$tool" >/dev/null || skip "$tool not found"
done
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[[ -r $ppd ]] || ppd=$(find /usr/share/ppd -iname 'CUPS-PDF*.ppd' 2>/dev/null | head -n 1)
[[ -n $ppd && -r $ppd ]] || skip "no cups-pdf PPD found"

work=$(mktemp -d /tmp/ostrel-print.XXXXXX)
# cups-pdf reads /etc/cups/cups-pdf-NAME.conf for the queue cups-pdf:/NAME; ours
# sends the files to the temporary folder instead of a home directory.
instance="ostrel$$"
instance_conf="/etc/cups/cups-pdf-$instance.conf"
cupsd_pid=""
cleanup() {
  local status=$?
  if [[ -n $cupsd_pid ]]; then
    kill "$cupsd_pid" 2>/dev/null || true
    wait "$cupsd_pid" 2>/dev/null || true
  fi
  if ((status != 0 && status != 77)) && [[ -f $work/log/error_log ]]; then
    echo "print_test: cupsd error log:" >&2
    tail -n 40 "$work/log/error_log" >&2 || true
  fi
  # OSTREL_PRINT_KEEP=DIR keeps the PDF and the pictures compared, to look at.
  if [[ -n "${OSTREL_PRINT_KEEP:-}" ]]; then
    mkdir -p "$OSTREL_PRINT_KEEP"
    cp "$work"/out/*.pdf "$work"/*.png "$OSTREL_PRINT_KEEP"/ 2>/dev/null || true
  fi
  rm -f "$instance_conf"
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT

chmod 755 "$work"
mkdir -p "$work"/{spool,cache,state,log,tmp,out,home}
chmod 1777 "$work/tmp"
cat >"$work/cupsd.conf" <<CONF
LogLevel warn
Listen $work/cups.sock
Browsing No
WebInterface No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess default
  JobPrivateValues default
  SubscriptionPrivateAccess default
  SubscriptionPrivateValues default
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$work/cups-files.conf" <<CONF
SystemGroup root
ServerRoot $work
RequestRoot $work/spool
CacheDir $work/cache
StateDir $work/state
TempDir $work/tmp
AccessLog $work/log/access_log
ErrorLog $work/log/error_log
PageLog $work/log/page_log
CONF
printf 'Out %s\nAnonDirName %s\n' "$work/out" "$work/out" >"$instance_conf"

cupsd -f -c "$work/cupsd.conf" -s "$work/cups-files.conf" &
cupsd_pid=$!
export CUPS_SERVER="$work/cups.sock"
running() { lpstat -r 2>/dev/null | grep -q "scheduler is running"; }
for _ in $(seq 1 100); do
  running && break
  kill -0 "$cupsd_pid" 2>/dev/null || skip "cupsd did not start"
  sleep 0.1
done
running || skip "cupsd does not answer on $CUPS_SERVER"

lpadmin -p OstrelPDF -v "cups-pdf:/$instance" -E -P "$ppd" 2>&1 | grep -v deprecated >&2 || true
lpadmin -d OstrelPDF
lpstat -d | grep -q OstrelPDF || { echo "print_test: OstrelPDF is not the default" >&2; exit 1; }

# A home of its own, so that no user default printer of ~/.cups gets in.
run() {
  env -u LPDEST -u PRINTER HOME="$work/home" QT_QPA_PLATFORM=offscreen \
    OSTREL_PRINT_OUT="$work/out" OSTREL_PRINT_WORK="$work" "$program" "$@"
}
run printsOnePage
run printsReport

cupsreject OstrelPDF
run refusedJobShowsMessage

lpadmin -x OstrelPDF
run noDefaultPrinterShowsMessage
