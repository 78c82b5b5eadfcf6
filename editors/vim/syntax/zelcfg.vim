" Vim syntax file
" Language: ZelCfg configuration files (target station files, station lists, station types)
" Written by editors/vim/make_syntax.py from the TextMate grammar of editors/vscode: do not
" edit; change the grammar and run `make vim-syntax`.
if exists("b:current_syntax")
  finish
endif

syntax case ignore

syntax match zelcfgComma /,/
syntax match zelcfgNumber /\v\c%(,[ \t]*)@<=%([0-9]+)%([ \t]*%(,|$))@=/
syntax match zelcfgGroup /\v\c%(,[ \t]*)@<=%(GROUP_[XZA-P])%([ \t]*%(,|$))@=/
syntax match zelcfgSubGroup /\v\c%(,[ \t]*)@<=%(SG_%(NNN|ECC|BUS|CPU|SMT|DSK|MEM))%([ \t]*%(,|$))@=/
syntax match zelcfgStationKind /\v\c%(,[ \t]*)@<=%(ICS|FCS|BCV|HIS)%([ \t]*%(,|$))@=/
syntax match zelcfgRedundancy /\v\c%(,[ \t]*)@<=%(SINGLE_R|SINGLE_L|DUAL_R|DUAL_L|SINGLE)%([ \t]*%(,|$))@=/
syntax match zelcfgSwitch /\v\c%(,[ \t]*)@<=%(ENABLE|DISABLE)%([ \t]*%(,|$))@=/
syntax match zelcfgUnit /\v\c%(,[ \t]*)@<=%(CPUHKU|RIO[12]_[1-8]|HKU[0-3])%([ \t]*%(,|$))@=/
syntax match zelcfgElement /\v\c%(,[ \t]*)@<=%(MEMORY|DISKUSED|DISKREAS|SMT|CPU|BUS|ECC_L|ECC_R|ECC|AIRIN|AIROUT|HDD0|HDD1|BATTERY_R|BATTERY_L|HDD|BATTERY|NEST_R|NEST_L|DOOR_R|DOOR_M|DOOR_L|FAN_N[1-4]|FAN_D[1-4]|FAN_R[1-4]|FAN_S[1-4]|VINS_R|VINS_L|POWERS_R|POWERS_L|INPUT_R|INPUT_L|BATVOL_R|BATVOL_L|INPUT|NOTIFY_TEMP|NOTIFY_FAN|NOTIFY_ECC|NOTIFY_SMT)%([ \t]*%(,|$))@=/
syntax match zelcfgStationType /\v\c%(,[ \t]*)@<=%(ZEL_STNTYPE_T[0-9]{3})%([ \t]*%(,|$))@=/
syntax match zelcfgLineKeyword /\v\c%(^[ \t]*)@<=%(INFO|STN|TBC|STNI|PROJECT|CMNT|LOG|REMOTE)%([ \t]*%(,|$))@=/
syntax match zelcfgText /\v\c%(^[ \t]*%(PROJECT|CMNT)[ \t]*,)@<=.*$/
syntax match zelcfgText /\v\c%(^[ \t]*%(LOG|REMOTE)[ \t]*,[ \t]*[0-9]+[ \t]*,[ \t]*[0-9]+[ \t]*,)@<=.*$/
syntax match zelcfgText /\v\c%(^[ \t]*%(LOG|REMOTE)[ \t]*,)@<=%([ \t]*[0-9]+[ \t]*,[ \t]*[0-9]+[ \t]*,)@!.*$/
syntax match zelcfgComment /^[ \t]*#.*$/

highlight default link zelcfgComment Comment
highlight default link zelcfgLineKeyword Keyword
highlight default link zelcfgComma Delimiter
highlight default link zelcfgNumber Number
highlight default link zelcfgText String
highlight default link zelcfgGroup Type
highlight default link zelcfgSubGroup Identifier
highlight default link zelcfgStationKind StorageClass
highlight default link zelcfgRedundancy Structure
highlight default link zelcfgSwitch Boolean
highlight default link zelcfgUnit Tag
highlight default link zelcfgElement Special
highlight default link zelcfgStationType Type

let b:current_syntax = "zelcfg"
