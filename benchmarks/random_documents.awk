# Random assessment documents, one JSON object a line, the same ones for the
# same seed with every awk: Park-Miller (16807 x mod 2^31-1), whose products
# stay below 2^53 and so are exact in awk's doubles; numbers are printed from
# integers.
#
#   awk -v count=N -v seed=S [-v every=1] -f random_documents.awk
#
# every=1 writes every key and keeps all three lines present (the advisor's
# full three-line space); otherwise keys are left out at random.
function next_random() { state = (16807 * state) % 2147483647; return state }
function pick(n) { return next_random() % n }                   # 0..n-1
function chance(percent) { return pick(100) < percent }
function tenths(lo, hi,   v) { v = lo * 10 + pick((hi - lo) * 10 + 1); return sprintf("\"%d.%d\"", int(v / 10), v % 10) }
function whole(lo, hi) { return sprintf("\"%d\"", lo + pick(hi - lo + 1)) }
function bool() { return chance(50) ? "true" : "false" }
function key(name, value) { doc = doc (doc == "{" ? "" : ", ") "\"" name "\": " value }
# A group is written with probability 85 % (every one with -v every=1); left
# out, it keeps its start state.
function group(name, size) { if (every || chance(85)) key(name, pick(size)) }
function scroll(name, lo, hi) { if (every || chance(85)) key(name, lo + pick(hi - lo + 1)) }
function boxes(adjacent,   h, w, l, h1, h2, d, ad, am, s) {
  h = tenths(2, 60); w = tenths(4, 120); l = tenths(4, 150)
  h1 = tenths(2, 20); h2 = tenths(4, 35); d = tenths(2, 60)
  ad = whole(500, 40000); am = whole(150000, 900000)
  s = "[" h ", " w ", " l ", " h1 ", " h2 ", " d ", " ad
  if (!adjacent) s = s ", " am
  return s "]"
}
BEGIN {
  state = seed % 2147483646 + 1
  for (i = 0; i < count; ++i) {
    doc = "{"
    shape = pick(4); key("Option99", shape); key("Text1", boxes(0))
    if (chance(25)) { key("Option30", 0); key("Option34", pick(4)); key("Text28", boxes(1)) }
    else if (every || chance(50)) key("Option30", 1)
    group("Option1", 5); group("Option2", 3); group("Option3", 2)
    group("Option4", 4); group("Option35", 4); group("Option5", 4)
    source = pick(3); key("Option36", source)
    if (source == 0) key("Text6", tenths(0, 12))
    else if (source == 1) key("Text7", whole(1, 80))
    else key("Combo1", 1 + pick(51))
    # Line 1, the optional line 2, line 3; with every=1 all three, each
    # overhead or buried.
    group("Option6", every ? 2 : 3); group("Option7", 2); group("Option8", 2); group("Option27", 6)
    group("Option31", 4); group("Option39", 2); group("Option38", 2)
    scroll("HScroll4", 0, 1000); scroll("HScroll5", 0, 500); scroll("HScroll6", 0, 200); scroll("HScroll7", 1, 200)
    if (every) key("Option37", 0); else group("Option37", 2)
    group("Option40", 2); group("Option9", 2); group("Option41", 2); group("Option28", 6)
    group("Option32", 4); group("Option43", 2); group("Option42", 2)
    scroll("HScroll1", 0, 1000); scroll("HScroll3", 0, 500); scroll("HScroll10", 0, 200); scroll("HScroll8", 1, 200)
    group("Option44", every ? 2 : 3); group("Option10", 2); group("Option45", 2); group("Option29", 6)
    group("Option33", 4); group("Option47", 2); group("Option46", 2)
    scroll("HScroll11", 0, 1000); scroll("HScroll12", 0, 500); scroll("HScroll13", 0, 200); scroll("HScroll9", 1, 200)
    scroll("HScroll2", 0, 10)
    # Protection measures and losses.
    if (every || chance(85)) key("Check2", bool())
    if (every || chance(85)) key("Check3", "[" bool() ", " bool() ", " bool() "]")
    group("Option26", 4); group("Option13", 5); group("Option11", 5); group("Option12", 3)
    group("Option14", 7); group("Option15", 4); group("Option16", 3); group("Option25", 2)
    group("Option17", 3); group("Option18", 3); group("Option19", 2); group("Option20", 3)
    group("Option21", 4); group("Option22", 5); group("Option23", 3); group("Option24", 10)
    print doc "}"
  }
}
