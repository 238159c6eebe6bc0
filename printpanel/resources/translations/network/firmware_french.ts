<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Communicationmode</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>WIFI</source>
        <translation>WIFI</translation>
    </message>
    <message>
        <source>Hotspot</source>
        <translation>Point d&apos;accès</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Please connect to
the network</source>
        <translation>Connectez-vous
au réseau</translation>
    </message>
    <message>
        <source>Cloud printing is not
available yet</source>
        <translation>Impression cloud
pas encore disponible</translation>
    </message>
</context>
<context>
    <name>Ethernet</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Please connect the cable</source>
        <translation>Branchez le câble</translation>
    </message>
</context>
<context>
    <name>WIFIPage</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>Interrupteur</translation>
    </message>
    <message>
        <source>No connect</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>Choose a network</source>
        <translation>Choisir un réseau</translation>
    </message>
    <message>
        <source>Forget SSID</source>
        <translation>Oublier le réseau</translation>
    </message>
    <message>
        <source>Please retry</source>
        <translation>Veuillez réessayer</translation>
    </message>
    <message>
        <source>SSID has been connected</source>
        <translation>Réseau connecté</translation>
    </message>
    <message>
        <source>Invalid characters</source>
        <translation>Caractères non valides</translation>
    </message>
    <message>
        <source>Line ends and other control
characters cannot be used</source>
        <translation>Retours à la ligne et caractères
de contrôle interdits</translation>
    </message>
    <message>
        <source>Password is too short</source>
        <translation>Mot de passe trop court</translation>
    </message>
    <message>
        <source>Password is
 less than 8 characters</source>
        <translation>Le mot de passe a
 moins de 8 caractères</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>This connection failed</source>
        <translation>La connexion a échoué</translation>
    </message>
    <message>
        <source>WEP networks cannot
be joined</source>
        <translation>Les réseaux WEP ne
sont pas pris en charge</translation>
    </message>
</context>
<context>
    <name>WLanHotspot</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>WLan hotspot </source>
        <translation>Point d&apos;accès WLAN </translation>
    </message>
    <message>
        <source>Setup WLAN hotspot</source>
        <translation>Configurer le point d&apos;accès</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Clé :</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>10.10.100.254</source>
        <translation>10.10.100.254</translation>
    </message>
    <message>
        <source>Setup hotspot</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Invalid characters</source>
        <translation>Caractères non valides</translation>
    </message>
    <message>
        <source>Line ends and other control
characters cannot be used</source>
        <translation>Retours à la ligne et caractères
de contrôle interdits</translation>
    </message>
    <message>
        <source>Name is empty</source>
        <translation>Nom vide</translation>
    </message>
    <message>
        <source>The hotspot needs a name</source>
        <translation>Le point d&apos;accès doit avoir un nom</translation>
    </message>
    <message>
        <source>Password is too short</source>
        <translation>Mot de passe trop court</translation>
    </message>
    <message>
        <source>Password is
 less than 8 characters</source>
        <translation>Le mot de passe a
 moins de 8 caractères</translation>
    </message>
</context>
</TS>
