"""The SARIF log of `zelcfg audit` (findings with the other side in another file, fixes in
words, rules from the code table) against the SARIF 2.1.0 schema.

    audit_sarif_schema.py --tool ZELCFG [--emulator WINE] --schema SCHEMA
Run in the source tree."""
import argparse
import json
import subprocess
import sys

import jsonschema

PLANT = "tests/plant/plant_a/"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tool", required=True)
    parser.add_argument("--emulator", default="")
    parser.add_argument("--schema", required=True)
    args = parser.parse_args()
    command = ([args.emulator] if args.emulator else []) + [
        args.tool, "audit", "--format", "sarif", "--target", PLANT + "target.cfg",
        "--list", PLANT + "stations.cfg", "--sysrev", PLANT + "SystemRevisionInf.txt",
        "--types", PLANT + "types.cfg"]
    run = subprocess.run(command, capture_output=True)
    if run.returncode != 1:
        sys.exit("zelcfg audit: exit status %d\n%s" % (run.returncode, run.stderr.decode()))
    log = json.loads(run.stdout)
    with open(args.schema) as f:
        schema = json.load(f)
    errors = ["%s at %s" % (e.message, "/".join(str(p) for p in e.absolute_path))
              for e in jsonschema.Draft4Validator(schema).iter_errors(log)]
    results = log["runs"][0]["results"]
    related = [r for r in results if r.get("relatedLocations")]
    if not related or not any(r.get("properties", {}).get("fix") for r in results):
        errors.append("no finding with the other side or a fix")
    if errors:
        sys.exit("\n".join(errors))


if __name__ == "__main__":
    main()
