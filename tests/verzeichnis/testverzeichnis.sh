#!/usr/bin/env bash
# Sets up and starts the throw-away directory of the tests in folder $1: an
# MIT Kerberos KDC (realm ZW.TEST) on 127.0.0.1:$2 and an OpenLDAP slapd on
# ldap://127.0.0.1:$3 (StartTLS) and ldaps://127.0.0.1:$4, with SASL/GSSAPI
# through its keytab. Never touches the system's own slapd or KDC.
set -euo pipefail
d=$1 kdc_port=$2 ldap_port=$3 ldaps_port=$4
quelle=$(cd "$(dirname "$0")" && pwd)
cd "$d"
export KRB5_CONFIG=$d/krb5.conf KRB5_KDC_PROFILE=$d/kdc.conf

# A certificate authority and the server's certificate for 127.0.0.1; a
# second authority the server's certificate is not from.
for ca in ca fremd-ca; do
  openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 \
    -subj "/CN=Zahlenwabe $ca" -keyout $ca.key -out $ca.crt 2>/dev/null
done
openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=127.0.0.1 \
  -keyout server.key -out server.csr 2>/dev/null
printf 'subjectAltName=IP:127.0.0.1\n' >san.ext
openssl x509 -req -in server.csr -CA ca.crt -CAkey ca.key -CAcreateserial -days 2 \
  -extfile san.ext -out server.crt 2>/dev/null

cat >krb5.conf <<KRB
[libdefaults]
  default_realm = ZW.TEST
  dns_lookup_kdc = false
  dns_lookup_realm = false
  dns_canonicalize_hostname = false
  rdns = false
  udp_preference_limit = 1
[realms]
  ZW.TEST = {
    kdc = 127.0.0.1:$kdc_port
  }
KRB
cat >kdc.conf <<KDC
[kdcdefaults]
  kdc_ports = ""
  kdc_tcp_listen = 127.0.0.1:$kdc_port
[realms]
  ZW.TEST = {
    database_name = $d/krb5/principal
    key_stash_file = $d/krb5/stash
    acl_file = $d/krb5/kadm5.acl
    kdc_listen = ""
    kdc_tcp_listen = 127.0.0.1:$kdc_port
  }
[logging]
  kdc = FILE:$d/kdc.log
  default = FILE:$d/kdc.log
KDC
mkdir -p krb5 && : >krb5/kadm5.acl
kdb5_util create -s -r ZW.TEST -P "$(openssl rand -hex 16)" >/dev/null
for p in anna ben cem dana emil berg kunz ldap/127.0.0.1 postgres/127.0.0.1; do
  kadmin.local -q "addprinc -randkey $p" >/dev/null
  kadmin.local -q "ktadd -k $d/${p%%/*}.keytab $p" >/dev/null
done
krb5kdc -P "$d/kdc.pid"

cat >slapd.conf <<SLAPD
include /etc/ldap/schema/core.schema
include /etc/ldap/schema/cosine.schema
include /etc/ldap/schema/inetorgperson.schema
include /etc/ldap/schema/nis.schema
include $quelle/testschema.schema
pidfile $d/slapd.pid
argsfile $d/slapd.args
modulepath /usr/lib/ldap
moduleload back_mdb
TLSCACertificateFile $d/ca.crt
TLSCertificateFile $d/server.crt
TLSCertificateKeyFile $d/server.key
sasl-host 127.0.0.1
sasl-realm ZW.TEST
access to attrs=userPassword by anonymous auth by * none
access to * by users read by * none
database mdb
maxsize 16777216
suffix "dc=zw,dc=test"
rootdn "cn=admin,dc=zw,dc=test"
directory $d/daten
SLAPD
mkdir -p daten
slapadd -q -f slapd.conf -l "$quelle/testbaum.ldif"
KRB5_KTNAME=FILE:$d/ldap.keytab slapd -f slapd.conf \
  -h "ldap://127.0.0.1:$ldap_port/ ldaps://127.0.0.1:$ldaps_port/"
for _ in $(seq 100); do
  [ -s slapd.pid ] && [ -s kdc.pid ] && exit 0
  sleep 0.1
done
echo "slapd or krb5kdc did not start" >&2
exit 1
