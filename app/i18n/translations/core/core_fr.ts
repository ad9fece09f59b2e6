<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="common.bytes.zero">
        <source>common.bytes.zero</source>
        <translation>0 Ko</translation>
    </message>
    <message id="common.bytes.one">
        <source>common.bytes.one</source>
        <translation>1 octet</translation>
    </message>
    <message id="common.bytes.count">
        <source>common.bytes.count</source>
        <translation>%1 octets</translation>
    </message>
    <message id="common.bytes.unit.KB">
        <source>common.bytes.unit.KB</source>
        <translation>Ko</translation>
    </message>
    <message id="common.bytes.unit.MB">
        <source>common.bytes.unit.MB</source>
        <translation>Mo</translation>
    </message>
    <message id="common.bytes.unit.GB">
        <source>common.bytes.unit.GB</source>
        <translation>Go</translation>
    </message>
    <message id="common.bytes.unit.TB">
        <source>common.bytes.unit.TB</source>
        <translation>To</translation>
    </message>
    <message id="common.bytes.unit.PB">
        <source>common.bytes.unit.PB</source>
        <translation>Po</translation>
    </message>
    <message id="common.bytes.unit.EB">
        <source>common.bytes.unit.EB</source>
        <translation>Eo</translation>
    </message>
    <message id="module.junk.name">
        <source>module.junk.name</source>
        <translation>Fichiers inutiles</translation>
    </message>
    <message id="module.junk.description">
        <source>module.junk.description</source>
        <translation>Caches et journaux que les apps recréent d’elles-mêmes</translation>
    </message>
    <message id="module.duplicates.name">
        <source>module.duplicates.name</source>
        <translation>Fichiers en double</translation>
    </message>
    <message id="module.duplicates.description">
        <source>module.duplicates.description</source>
        <translation>Gros fichiers identiques dans vos dossiers de documents et de médias</translation>
    </message>
    <message id="module.appUninstaller.name">
        <source>module.appUninstaller.name</source>
        <translation>Désinstallation d’apps</translation>
    </message>
    <message id="module.appUninstaller.description">
        <source>module.appUninstaller.description</source>
        <translation>Supprimez des apps avec tous leurs restes</translation>
    </message>
    <message id="module.photoLibrary.name">
        <source>module.photoLibrary.name</source>
        <translation>Photothèque</translation>
    </message>
    <message id="module.photoLibrary.description">
        <source>module.photoLibrary.description</source>
        <translation>Grandes vidéos et captures d’écran de votre photothèque</translation>
    </message>
    <message id="module.mail.name">
        <source>module.mail.name</source>
        <translation>Pièces jointes de Mail</translation>
    </message>
    <message id="module.mail.description">
        <source>module.mail.description</source>
        <translation>Pièces jointes téléchargées par Mail</translation>
    </message>
    <message id="module.dmg.name">
        <source>module.dmg.name</source>
        <translation>Images disque</translation>
    </message>
    <message id="module.dmg.description">
        <source>module.dmg.description</source>
        <translation>Images disque d’installation dont vous n’avez plus besoin</translation>
    </message>
    <message id="module.trash.name">
        <source>module.trash.name</source>
        <translation>Corbeille</translation>
    </message>
    <message id="module.trash.description">
        <source>module.trash.description</source>
        <translation>Videz la corbeille élément par élément</translation>
    </message>
    <message id="module.devCache.name">
        <source>module.devCache.name</source>
        <translation>Caches développeur</translation>
    </message>
    <message id="module.devCache.description">
        <source>module.devCache.description</source>
        <translation>Caches de compilation, dépôts de paquets et journaux des outils de développement</translation>
    </message>
    <message id="module.screenshots.name">
        <source>module.screenshots.name</source>
        <translation>Captures d’écran</translation>
    </message>
    <message id="module.screenshots.description">
        <source>module.screenshots.description</source>
        <translation>Captures d’écran du bureau et de vos images</translation>
    </message>
    <message id="module.browserCache.name">
        <source>module.browserCache.name</source>
        <translation>Caches des navigateurs</translation>
    </message>
    <message id="module.browserCache.description">
        <source>module.browserCache.description</source>
        <translation>Contenu web mis en cache par vos navigateurs</translation>
    </message>
    <message id="chip.permanentlyDeleted">
        <source>chip.permanentlyDeleted</source>
        <translation>Supprimé définitivement</translation>
    </message>
    <message id="chip.autoRegenerated">
        <source>chip.autoRegenerated</source>
        <translation>Les apps les recréent automatiquement</translation>
    </message>
    <message id="chip.compareContent">
        <source>chip.compareContent</source>
        <translation>Comparés selon leur contenu</translation>
    </message>
    <message id="chip.scansDocumentsEtc">
        <source>chip.scansDocumentsEtc</source>
        <translation>Analyse Documents, Téléchargements, Bureau, Films, Musique, Images</translation>
    </message>
    <message id="chip.onlyLargeFiles">
        <source>chip.onlyLargeFiles</source>
        <translation>Fichiers de 1 Mo ou plus uniquement</translation>
    </message>
    <message id="chip.noUndeletePhotos">
        <source>chip.noUndeletePhotos</source>
        <translation>Impossible d’annuler depuis Tovlin</translation>
    </message>
    <message id="chip.restorableFromTrash">
        <source>chip.restorableFromTrash</source>
        <translation>Récupérable dans la corbeille</translation>
    </message>
    <message id="chip.scansMailAttachments">
        <source>chip.scansMailAttachments</source>
        <translation>Analyse les pièces jointes de Mail</translation>
    </message>
    <message id="chip.scansHomeRecursive">
        <source>chip.scansHomeRecursive</source>
        <translation>Analyse votre dossier Téléchargements</translation>
    </message>
    <message id="chip.alreadyInTrashNote">
        <source>chip.alreadyInTrashNote</source>
        <translation>Ces éléments sont déjà dans la corbeille</translation>
    </message>
    <message id="chip.fileCachesRestorable">
        <source>chip.fileCachesRestorable</source>
        <translation>Caches de fichiers récupérables dans la corbeille</translation>
    </message>
    <message id="chip.dockerPruned">
        <source>chip.dockerPruned</source>
        <translation>Les données Docker sont supprimées définitivement</translation>
    </message>
    <message id="chip.scansDesktopEtc">
        <source>chip.scansDesktopEtc</source>
        <translation>Analyse Bureau, Téléchargements, Documents et Images</translation>
    </message>
    <message id="chip.safariNotSupported">
        <source>chip.safariNotSupported</source>
        <translation>Le cache de Safari n’est pas pris en charge</translation>
    </message>
    <message id="permission.fullDiskAccess.label">
        <source>permission.fullDiskAccess.label</source>
        <translation>Accès complet au disque</translation>
    </message>
    <message id="permission.photosAccess.label">
        <source>permission.photosAccess.label</source>
        <translation>Accès aux photos</translation>
    </message>
    <message id="permission.privilegedHelper.label">
        <source>permission.privilegedHelper.label</source>
        <translation>Outil d’assistance privilégié</translation>
    </message>
    <message id="memory.pressure.normal">
        <source>memory.pressure.normal</source>
        <translation>Normale</translation>
    </message>
    <message id="memory.pressure.elevated">
        <source>memory.pressure.elevated</source>
        <translation>Élevée</translation>
    </message>
    <message id="memory.pressure.high">
        <source>memory.pressure.high</source>
        <translation>Forte</translation>
    </message>
    <message id="settings.language.system">
        <source>settings.language.system</source>
        <translation>Langue du système</translation>
    </message>
    <message id="error.file.read.noPermission">
        <source>error.file.read.noPermission</source>
        <translation>Le fichier « %1 » n’a pas pu être ouvert, car vous n’avez pas l’autorisation de le consulter.</translation>
    </message>
    <message id="error.file.read.noSuchFile">
        <source>error.file.read.noSuchFile</source>
        <translation>Le fichier « %1 » n’a pas pu être ouvert, car il n’existe pas.</translation>
    </message>
    <message id="error.file.write.noPermission">
        <source>error.file.write.noPermission</source>
        <translation>Vous n’avez pas l’autorisation de modifier « %1 ».</translation>
    </message>
    <message id="error.file.write.readOnlyVolume">
        <source>error.file.write.readOnlyVolume</source>
        <translation>Impossible de modifier « %1 », car le volume est en lecture seule.</translation>
    </message>
    <message id="error.file.write.exists">
        <source>error.file.write.exists</source>
        <translation>Impossible d’enregistrer « %1 », car un élément du même nom existe déjà.</translation>
    </message>
    <message id="error.file.write.outOfSpace">
        <source>error.file.write.outOfSpace</source>
        <translation>Impossible d’enregistrer « %1 », car l’espace disponible est insuffisant.</translation>
    </message>
    <message id="error.file.write.other">
        <source>error.file.write.other</source>
        <translation>Impossible de modifier « %1 » : %2.</translation>
    </message>
    <message id="error.file.read.other">
        <source>error.file.read.other</source>
        <translation>Le fichier « %1 » n’a pas pu être ouvert : %2.</translation>
    </message>
    <message id="error.file.reason.noPermission">
        <source>error.file.reason.noPermission</source>
        <translation>Vous n’avez pas l’autorisation nécessaire.</translation>
    </message>
    <message id="error.file.reason.noSuchFile">
        <source>error.file.reason.noSuchFile</source>
        <translation>Le fichier n’existe pas.</translation>
    </message>
    <message id="error.file.reason.readOnlyVolume">
        <source>error.file.reason.readOnlyVolume</source>
        <translation>Le volume est en lecture seule.</translation>
    </message>
    <message id="error.file.reason.exists">
        <source>error.file.reason.exists</source>
        <translation>Un élément du même nom existe déjà.</translation>
    </message>
    <message id="error.file.reason.outOfSpace">
        <source>error.file.reason.outOfSpace</source>
        <translation>L’espace disponible sur le disque est insuffisant.</translation>
    </message>
    <message id="error.cleanup.photosUnavailable">
        <source>error.cleanup.photosUnavailable</source>
        <translation>La photothèque n’est pas disponible.</translation>
    </message>
    <message id="error.cleanup.photosNotAuthorized">
        <source>error.cleanup.photosNotAuthorized</source>
        <translation>Tovlin n’est pas autorisé à supprimer des photos de la photothèque.</translation>
    </message>
    <message id="error.cleanup.photoNotDeleted">
        <source>error.cleanup.photoNotDeleted</source>
        <translation>La photothèque ne le contient plus ou ne l’a pas supprimé.</translation>
    </message>
    <message id="error.trash.link">
        <source>error.trash.link</source>
        <translation>Le dossier de la corbeille « %1 » est un lien symbolique ; rien n’y a été lu ni déplacé.</translation>
    </message>
    <message id="places.ignored.notAbsolute">
        <source>places.ignored.notAbsolute</source>
        <translation>%1 a été ignoré : « %2 » n’est pas un chemin complet. Tovlin utilise « %3 » à la place.</translation>
    </message>
    <message id="places.ignored.notFolder">
        <source>places.ignored.notFolder</source>
        <translation>%1 a été ignoré : « %2 » n’est pas un dossier. Tovlin utilise « %3 » à la place.</translation>
    </message>
    <message id="places.ignored.throughLink">
        <source>places.ignored.throughLink</source>
        <translation>%1 a été ignoré : « %2 » passe par un lien symbolique. Tovlin utilise « %3 » à la place.</translation>
    </message>
    <message id="places.ignored.notOwned">
        <source>places.ignored.notOwned</source>
        <translation>%1 a été ignoré : « %2 » appartient à un autre utilisateur. Tovlin utilise « %3 » à la place.</translation>
    </message>
    <message id="places.ignored.fileSystemRoot">
        <source>places.ignored.fileSystemRoot</source>
        <translation>%1 a été ignoré : « %2 » est la racine du disque. Tovlin utilise « %3 » à la place.</translation>
    </message>
    <message id="places.ignored.systemFolder">
        <source>places.ignored.systemFolder</source>
        <translation>%1 a été ignoré : « %2 » est un dossier système. Tovlin utilise « %3 » à la place.</translation>
    </message>
    <message id="places.ignored.homeOrAbove">
        <source>places.ignored.homeOrAbove</source>
        <translation>%1 a été ignoré : « %2 » est votre dossier personnel ou le contient. Tovlin utilise « %3 » à la place.</translation>
    </message>
    <message id="places.ignored.otherUsersHome">
        <source>places.ignored.otherUsersHome</source>
        <translation>%1 a été ignoré : « %2 » se trouve dans le dossier personnel d’un autre utilisateur. Tovlin utilise « %3 » à la place.</translation>
    </message>
    <message id="places.ignored.userFolder">
        <source>places.ignored.userFolder</source>
        <translation>%1 a été ignoré : « %2 » est l’un de vos dossiers personnels, pas un cache. Tovlin utilise « %3 » à la place.</translation>
    </message>
    <message id="places.home.notOwned">
        <source>places.home.notOwned</source>
        <translation>Le dossier personnel « %1 » appartient à un autre utilisateur. Tovlin n’y nettoie rien, n’y restaure rien et n’y modifie aucun réglage.</translation>
    </message>
    <message id="places.home.notFolder">
        <source>places.home.notFolder</source>
        <translation>Le dossier personnel « %1 » n’est pas un dossier. Tovlin n’y nettoie rien, n’y restaure rien et n’y modifie aucun réglage.</translation>
    </message>
    <message id="error.cleanup.outsideUserPlaces">
        <source>error.cleanup.outsideUserPlaces</source>
        <translation>Il se trouve hors de vos propres dossiers (dans un dossier système, dans le dossier personnel d’un autre utilisateur ou derrière un lien) ; il n’a donc pas été touché.</translation>
    </message>
    <message id="error.cleanup.homeOfAnotherUser">
        <source>error.cleanup.homeOfAnotherUser</source>
        <translation>Le dossier personnel appartient à un autre utilisateur ; rien n’y a donc été supprimé.</translation>
    </message>
</context>
</TS>
