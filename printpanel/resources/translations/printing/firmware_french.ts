<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Build</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Non disponible</translation>
    </message>
    <message>
        <source>Please insert USB Disk</source>
        <translation>Veuillez insérer une clé USB</translation>
    </message>
    <message>
        <source>Please insert USB Disk !</source>
        <translation>Veuillez insérer une clé USB !</translation>
    </message>
</context>
<context>
    <name>BuildFileManage</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>M</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Please retry</source>
        <translation>Veuillez réessayer</translation>
    </message>
    <message>
        <source>Please insert USB Disk !</source>
        <translation>Veuillez insérer une clé USB !</translation>
    </message>
    <message>
        <source>Storage space is not enough</source>
        <translation>Espace de stockage insuffisant</translation>
    </message>
    <message>
        <source>Copy completed</source>
        <translation>Copie terminée</translation>
    </message>
</context>
<context>
    <name>CopyRunner</name>
    <message>
        <source>Copying...</source>
        <translation>Copie en cours...</translation>
    </message>
</context>
<context>
    <name>FileCopy</name>
    <message>
        <source>cannot open the source: %1</source>
        <translation>impossible d&apos;ouvrir la source : %1</translation>
    </message>
    <message>
        <source>cannot create the copy: %1</source>
        <translation>impossible de créer la copie : %1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>read error: %1</source>
        <translation>erreur de lecture : %1</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>erreur d&apos;écriture : %1</translation>
    </message>
    <message>
        <source>cannot read the copy back: %1</source>
        <translation>impossible de relire la copie : %1</translation>
    </message>
    <message>
        <source>the copy differs from the source</source>
        <translation>la copie diffère de la source</translation>
    </message>
    <message>
        <source>cannot rename the copy: %1</source>
        <translation>impossible de renommer la copie : %1</translation>
    </message>
</context>
<context>
    <name>FileListPage</name>
    <message>
        <source>refused: the name leads out of the storage</source>
        <translation>refusé : le nom sort du stockage</translation>
    </message>
    <message>
        <source>Storage space is not enough</source>
        <translation>Espace de stockage insuffisant</translation>
    </message>
    <message>
        <source>Copy completed</source>
        <translation>Copie terminée</translation>
    </message>
    <message>
        <source>Copy failed:</source>
        <translation>Échec de la copie :</translation>
    </message>
</context>
<context>
    <name>PrintFromUsb</name>
    <message>
        <source>Please retry</source>
        <translation>Veuillez réessayer</translation>
    </message>
    <message>
        <source>Copy File</source>
        <translation>Copier le fichier</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Are you sure to delete</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>Are you sure
 to delete the file?</source>
        <translation>Voulez-vous vraiment
 supprimer le fichier ?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ShowList</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>1/2</source>
        <translation>1/2</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
</TS>
