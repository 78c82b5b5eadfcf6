# Writes a target station file of 1024 stations (about 190 KB, more than a pipe holds) to
# standard output: `big_target [FAULTY]` with FAULTY=1 gives every STNI line a fault.
big_target() {
  local faulty=${1:-0} serial
  printf 'INFO,5,2004,3,1,15,9,30,0,0\nPROJECT,BIG\n'
  for domain in $(seq 1 16); do
    for stn in $(seq 1 64); do
      printf 'STN,%d,%d,FCSA01,46,GROUP_A,SG_ECC,SG_BUS,SG_CPU,SG_NNN,SG_NNN,SG_NNN,FCS,DUAL_R\n' \
        "$domain" "$stn"
      serial=$((domain * 100 + stn))
      [ "$faulty" = 1 ] && serial=X
      printf 'STNI,%s,%d,%d,F%d_%d,FCSA01,E%d,10.0.1.1,C%d,10.1.1.1\n' \
        "$serial" "$domain" "$stn" "$domain" "$stn" "$stn" "$stn"
    done
  done
}
