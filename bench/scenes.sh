# The window each program rests in while it is measured, reached as a
# player reaches it. Source after tests/e2e/lib.sh.
#   bench_scene <name>   plays the scene; returns 2 when <name> has none
# kestrune rests with its mission board open, quennet and gildamere with
# their game windows open, wendlecast with its cards on the floor after
# one scatter, pindrake with its chase running untouched; bare_chase is a
# bare Qt program moving two widgets on a 50 ms and a 10 ms timer over a
# maximised window, the yardstick for pindrake.
bench_scene() {
  local main
  case "$1" in
    kestrune)
      main=$(e2e_wait_window "Kestrune")
      # "Mission" lies at 480, 480 twips, 975 x 855.
      e2e_click_twips "$main" 967 907 3150
      e2e_wait_window "Mission" >/dev/null
      ;;
    quennet) e2e_wait_window "Quennet! V1.0" >/dev/null ;;
    gildamere) e2e_wait_window "Gildamere" >/dev/null ;;
    wendlecast)
      main=$(e2e_wait_window "Wendlecast!!!")
      # "Start" lies at 0, 3840 twips, 1215 x 495; the client is 4335 high.
      e2e_click_twips "$main" 607 4087 4335
      sleep 1  # the scatter's second
      ;;
    pindrake) e2e_wait_window "Pindrake" >/dev/null ;;
    bare_chase) e2e_wait_window "Bare chase" >/dev/null ;;
    *) return 2 ;;
  esac
}
