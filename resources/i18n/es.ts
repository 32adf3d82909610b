<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
    <context>
        <name>Localizable</name>
        <message>
            <source>The vault is busy. Close any other copy of Password and try again.</source>
            <translation>La caja fuerte está ocupada. Cierra cualquier otra instancia de Password y vuelve a intentarlo.</translation>
        </message>
        <message>
            <source>The vault is locked.</source>
            <translation>La caja fuerte está bloqueada.</translation>
        </message>
        <message>
            <source>You were not verified, so nothing was opened.</source>
            <translation>No se ha verificado tu identidad, así que no se ha abierto nada.</translation>
        </message>
        <message>
            <source>This Mac has no Touch ID or login password to verify you with, so the vault stays locked.</source>
            <translation>Este ordenador no tiene huella dactilar ni contraseña de inicio de sesión para verificarte, así que la caja fuerte sigue bloqueada.</translation>
        </message>
        <message>
            <source>The saved vault could not be read. It has been left untouched and the vault stays locked.</source>
            <translation>No se ha podido leer la caja fuerte guardada. No se ha modificado y sigue bloqueada.</translation>
        </message>
        <message>
            <source>That login no longer exists.</source>
            <translation>Esa credencial ya no existe.</translation>
        </message>
        <message>
            <source>Enter the website or app this login is for.</source>
            <translation>Introduce el sitio web o la app de esta credencial.</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>Introduce una contraseña.</translation>
        </message>
        <message>
            <source>One of the fields is too long.</source>
            <translation>Uno de los campos es demasiado largo.</translation>
        </message>
        <message>
            <source>The website, username and email address cannot contain line breaks.</source>
            <translation>El sitio web, el nombre de usuario y el correo electrónico no pueden contener saltos de línea.</translation>
        </message>
        <message>
            <source>The notes are too long.</source>
            <translation>Las notas son demasiado largas.</translation>
        </message>
        <message>
            <source>Synced 1 login.</source>
            <translation>Se ha sincronizado 1 credencial.</translation>
        </message>
        <message>
            <source>Synced 1 login. Kept %lld on this Mac only (app name or no account details).</source>
            <translation>Se ha sincronizado 1 credencial. %lld se mantienen solo en este ordenador (nombre de app o sin datos de cuenta).</translation>
        </message>
        <message>
            <source>Synced %lld logins.</source>
            <translation>Se han sincronizado %lld credenciales.</translation>
        </message>
        <message>
            <source>Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details).</source>
            <translation>Se han sincronizado %1$lld credenciales. %2$lld se mantienen solo en este ordenador (nombre de app o sin datos de cuenta).</translation>
        </message>
        <message>
            <source>Disconnected. Your local logins and encrypted copy are still available.</source>
            <translation>Desconectado. Tus credenciales locales y la copia cifrada siguen disponibles.</translation>
        </message>
        <message>
            <source>Recovery key copied for 45 seconds.</source>
            <translation>Clave de recuperación copiada durante 45 segundos.</translation>
        </message>
        <message>
            <source>This folder is unavailable. Reconnect it in Finder or choose Change folder.</source>
            <translation>Esta carpeta no está disponible. Vuelve a conectarla en el gestor de archivos o elige «Cambiar carpeta».</translation>
        </message>
        <message>
            <source>Sync couldn’t finish. Check your connection or folder and try again.</source>
            <translation>La sincronización no ha podido completarse. Revisa la conexión o la carpeta y vuelve a intentarlo.</translation>
        </message>
        <message>
            <source>Some items still need upgraded Keychain protection. Password will try again the next time you unlock.</source>
            <translation>Algunos elementos aún necesitan la protección mejorada del llavero. Password lo intentará de nuevo la próxima vez que desbloquees.</translation>
        </message>
        <message>
            <source>Your vault changed. Sync again to include your latest edits.</source>
            <translation>Tu caja fuerte ha cambiado. Vuelve a sincronizar para incluir tus últimos cambios.</translation>
        </message>
        <message>
            <source>Two synced logins have the same id. Nothing was changed.</source>
            <translation>Dos credenciales sincronizadas tienen el mismo ID. No se ha cambiado nada.</translation>
        </message>
        <message>
            <source>This is a different synced vault. Check the account or selected folder.</source>
            <translation>Esta es otra caja fuerte sincronizada. Revisa la cuenta o la carpeta seleccionada.</translation>
        </message>
        <message>
            <source>Enter the 44-character recovery key from your other device, or create a key for a new vault.</source>
            <translation>Introduce la clave de recuperación de 44 caracteres de tu otro dispositivo o crea una clave para una caja fuerte nueva.</translation>
        </message>
        <message>
            <source>This vault contains unreadable or duplicate records. Nothing was imported.</source>
            <translation>Esta caja fuerte contiene registros ilegibles o duplicados. No se ha importado nada.</translation>
        </message>
        <message>
            <source>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</source>
            <translation>Esta clave no ha podido abrir la caja fuerte sincronizada. Revisa tu clave de recuperación. La copia sincronizada no se ha tocado.</translation>
        </message>
        <message>
            <source>This vault exceeds the 4 MB sync limit.</source>
            <translation>Esta caja fuerte supera el límite de sincronización de 4 MB.</translation>
        </message>
        <message>
            <source>Another device updated the vault. Tap Sync now to merge the latest copy.</source>
            <translation>Otro dispositivo ha actualizado la caja fuerte. Haz clic en «Sincronizar ahora» para combinar la copia más reciente.</translation>
        </message>
        <message>
            <source>The previous synced vault is missing. Restore the file or reconnect to the right destination.</source>
            <translation>Falta la caja fuerte sincronizada anterior. Restaura el archivo o vuelve a conectarte al destino correcto.</translation>
        </message>
        <message>
            <source>iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.</source>
            <translation>Tu carpeta sincronizada tiene copias en conflicto de esta caja fuerte. Conserva la que quieras en el gestor de archivos y elimina la otra antes de volver a sincronizar.</translation>
        </message>
        <message>
            <source>iCloud is downloading your vault. Try Sync now again shortly.</source>
            <translation>Tu cliente de sincronización aún no ha descargado la caja fuerte en este ordenador. Deja que descargue el archivo y vuelve a probar «Sincronizar ahora».</translation>
        </message>
        <message>
            <source>The account didn’t accept this device token. Get a new token in your Kestravond account.</source>
            <translation>La cuenta no ha aceptado este token de dispositivo. Obtén un token nuevo en tu cuenta de Kestravond.</translation>
        </message>
        <message>
            <source>The sync service couldn’t complete the request. Try again when the server is available.</source>
            <translation>El servicio de sincronización no ha podido completar la solicitud. Vuelve a intentarlo cuando el servidor esté disponible.</translation>
        </message>
        <message>
            <source>The check took too long and was stopped. Nothing was learned.</source>
            <translation>La comprobación ha tardado demasiado y se ha detenido. No se ha obtenido ninguna información.</translation>
        </message>
        <message>
            <source>Have I Been Pwned could not be reached. Nothing was learned.</source>
            <translation>No se ha podido contactar con Have I Been Pwned. No se ha obtenido ninguna información.</translation>
        </message>
        <message>
            <source>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</source>
            <translation>Have I Been Pwned está ocupado ahora mismo. No se ha obtenido ninguna información. Vuelve a intentarlo en un minuto.</translation>
        </message>
        <message>
            <source>Have I Been Pwned returned an error. Nothing was learned.</source>
            <translation>Have I Been Pwned ha devuelto un error. No se ha obtenido ninguna información.</translation>
        </message>
        <message>
            <source>The answer could not be read, so there is no result.</source>
            <translation>No se ha podido leer la respuesta, así que no hay resultado.</translation>
        </message>
        <message>
            <source>unlock your password vault</source>
            <translation>desbloquear tu caja fuerte de contraseñas</translation>
        </message>
        <message>
            <source>show a saved password</source>
            <translation>mostrar una contraseña guardada</translation>
        </message>
        <message>
            <source>change a saved login</source>
            <translation>cambiar una credencial guardada</translation>
        </message>
        <message>
            <source>delete a saved login</source>
            <translation>eliminar una credencial guardada</translation>
        </message>
        <message>
            <source>import logins into your vault</source>
            <translation>importar credenciales a tu caja fuerte</translation>
        </message>
        <message>
            <source>manage password sync</source>
            <translation>gestionar la sincronización de contraseñas</translation>
        </message>
        <message>
            <source>sync your saved logins</source>
            <translation>sincronizar tus credenciales guardadas</translation>
        </message>
        <message>
            <source>Use folder</source>
            <translation>Usar carpeta</translation>
        </message>
        <message>
            <source>iCloud Drive</source>
            <translation>Carpeta sincronizada</translation>
        </message>
        <message>
            <source>Kestravond account</source>
            <translation>Cuenta de Kestravond</translation>
        </message>
        <message>
            <source>Password copied. It will be cleared from the clipboard in 60 seconds.</source>
            <translation>Contraseña copiada. Se borrará del portapapeles en 60 segundos.</translation>
        </message>
        <message>
            <source>Username copied.</source>
            <translation>Nombre de usuario copiado.</translation>
        </message>
        <message>
            <source>Email address copied.</source>
            <translation>Correo electrónico copiado.</translation>
        </message>
        <message>
            <source>Couldn’t copy. Try again.</source>
            <translation>No se ha podido copiar. Vuelve a intentarlo.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was changed.</source>
            <translation>No ha funcionado. No se ha cambiado nada.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was saved.</source>
            <translation>No ha funcionado. No se ha guardado nada.</translation>
        </message>
        <message>
            <source>Login saved.</source>
            <translation>Credencial guardada.</translation>
        </message>
        <message>
            <source>Login updated.</source>
            <translation>Credencial actualizada.</translation>
        </message>
        <message>
            <source>Login deleted.</source>
            <translation>Credencial eliminada.</translation>
        </message>
        <message>
            <source>No logins were found in that file.</source>
            <translation>No se han encontrado credenciales en ese archivo.</translation>
        </message>
        <message>
            <source>Logins imported: %d</source>
            <translation>Credenciales importadas: %d</translation>
        </message>
        <message>
            <source>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</source>
            <translation>Credenciales importadas: %d. Sus códigos de un solo uso se conservan para Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>The check could not be run.</source>
            <translation>No se ha podido realizar la comprobación.</translation>
        </message>
        <message>
            <source>Enter a relay address, such as https://relay.example.com.</source>
            <translation>Introduce la dirección de un repetidor, como https://relay.example.com.</translation>
        </message>
        <message>
            <source>That is not a web address. Try https://relay.example.com.</source>
            <translation>Eso no es una dirección web. Prueba con https://relay.example.com.</translation>
        </message>
        <message>
            <source>Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.</source>
            <translation>Usa HTTPS. HTTP sin cifrar solo se acepta para localhost en este ordenador.</translation>
        </message>
        <message>
            <source>Leave out any user name or password. Sign-in stays in the browser.</source>
            <translation>No incluyas nombre de usuario ni contraseña. El inicio de sesión se hace en el navegador.</translation>
        </message>
        <message>
            <source>Use the address alone, without a path, query or fragment.</source>
            <translation>Usa solo la dirección, sin ruta, consulta ni fragmento.</translation>
        </message>
        <message>
            <source>Open Kestravond® Password…</source>
            <translation>Abrir Kestravond® Password…</translation>
        </message>
        <message>
            <source>Lock Vault</source>
            <translation>Bloquear caja fuerte</translation>
        </message>
        <message>
            <source>Open Approval Inbox</source>
            <translation>Abrir aprobaciones</translation>
        </message>
        <message>
            <source>Quit Kestravond Password</source>
            <translation>Salir de Kestravond Password</translation>
        </message>
        <message>
            <source>Kestravond® Password</source>
            <translation>Kestravond® Password</translation>
        </message>
        <message>
            <source>Vault unlocked</source>
            <translation>Caja fuerte desbloqueada</translation>
        </message>
        <message>
            <source>Vault locked</source>
            <translation>Caja fuerte bloqueada</translation>
        </message>
        <message>
            <source>Search logins</source>
            <translation>Buscar credenciales</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copiar</translation>
        </message>
        <message>
            <source>Copy password</source>
            <translation>Copiar contraseña</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Importar credenciales…</translation>
        </message>
        <message>
            <source>Where are your passwords now?</source>
            <translation>¿Dónde están ahora tus contraseñas?</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Instalado</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>No instalado</translation>
        </message>
        <message>
            <source>Other app</source>
            <translation>Otra app</translation>
        </message>
        <message>
            <source>Import directly</source>
            <translation>Importar directamente</translation>
        </message>
        <message>
            <source>With a file</source>
            <translation>Con un archivo</translation>
        </message>
        <message>
            <source>Kestravond® Password reads the logins saved in %@ on this Mac.</source>
            <translation>Kestravond® Password lee las credenciales guardadas en %@ en este ordenador.</translation>
        </message>
        <message>
            <source>macOS asks for your permission first.</source>
            <translation>Es posible que el llavero te pida desbloquearlo primero.</translation>
        </message>
        <message>
            <source>Open %@.</source>
            <translation>Abre %@.</translation>
        </message>
        <message>
            <source>Choose %@.</source>
            <translation>Elige %@.</translation>
        </message>
        <message>
            <source>Save the file to your Desktop.</source>
            <translation>Guarda el archivo en el escritorio.</translation>
        </message>
        <message>
            <source>Come back here and choose that file.</source>
            <translation>Vuelve aquí y elige ese archivo.</translation>
        </message>
        <message>
            <source>Export your passwords as a CSV file from the other app.</source>
            <translation>Exporta tus contraseñas como archivo CSV desde la otra app.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Abrir</translation>
        </message>
        <message>
            <source>Delete the file afterwards. Anyone who opens it can read your passwords.</source>
            <translation>Elimina el archivo después. Cualquiera que lo abra puede leer tus contraseñas.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Import from %@</source>
            <translation>Importar de %@</translation>
        </message>
        <message>
            <source>Choose File…</source>
            <translation>Elegir archivo…</translation>
        </message>
        <message>
            <source>No saved logins were found in %@.</source>
            <translation>No se han encontrado credenciales guardadas en %@.</translation>
        </message>
        <message>
            <source>Permission was not given, so nothing was imported.</source>
            <translation>No se ha concedido el permiso, así que no se ha importado nada.</translation>
        </message>
        <message>
            <source>The logins saved in %@ could not be read. Import with a file instead.</source>
            <translation>No se han podido leer las credenciales guardadas en %@. Importa con un archivo en su lugar.</translation>
        </message>
        <message>
            <source>Sync passwords</source>
            <translation>Sincronizar contraseñas</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Listo</translation>
        </message>
        <message>
            <source>Sync using</source>
            <translation>Sincronizar con</translation>
        </message>
        <message>
            <source>Website logins with a username or an email address can sync. Other logins stay on this Mac.</source>
            <translation>Las credenciales de sitios web con nombre de usuario o correo electrónico se pueden sincronizar. Las demás se quedan en este ordenador.</translation>
        </message>
        <message>
            <source>Manage devices in Kestravond Quorlen</source>
            <translation>Gestionar dispositivos en Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Device token from Kestravond Quorlen</source>
            <translation>Token de dispositivo de Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Choose the same folder in iCloud Drive on each device. A local folder keeps the encrypted file on this Mac.</source>
            <translation>Elige la misma carpeta sincronizada en cada dispositivo, una que tu cliente de sincronización mantenga al día. Una carpeta local guarda el archivo cifrado en este ordenador.</translation>
        </message>
        <message>
            <source>Choose folder…</source>
            <translation>Elegir carpeta…</translation>
        </message>
        <message>
            <source>Recovery key</source>
            <translation>Clave de recuperación</translation>
        </message>
        <message>
            <source>Use the key from your other device, or create a key for your first sync. Keep a copy. Connecting starts a fresh merge and can restore logins deleted on another device.</source>
            <translation>Usa la clave de tu otro dispositivo o crea una para tu primera sincronización. Guarda una copia. Al conectar se inicia una combinación desde cero que puede restaurar credenciales eliminadas en otro dispositivo.</translation>
        </message>
        <message>
            <source>Create recovery key</source>
            <translation>Crear clave de recuperación</translation>
        </message>
        <message>
            <source>Hide key</source>
            <translation>Ocultar clave</translation>
        </message>
        <message>
            <source>Show key</source>
            <translation>Mostrar clave</translation>
        </message>
        <message>
            <source>Copy key</source>
            <translation>Copiar clave</translation>
        </message>
        <message>
            <source>Cancel changes</source>
            <translation>Descartar cambios</translation>
        </message>
        <message>
            <source>Change device token…</source>
            <translation>Cambiar token de dispositivo…</translation>
        </message>
        <message>
            <source>Change folder…</source>
            <translation>Cambiar carpeta…</translation>
        </message>
        <message>
            <source>Disconnect…</source>
            <translation>Desconectar…</translation>
        </message>
        <message>
            <source>Sync now</source>
            <translation>Sincronizar ahora</translation>
        </message>
        <message>
            <source>Syncing…</source>
            <translation>Sincronizando…</translation>
        </message>
        <message>
            <source>Start a fresh merge?</source>
            <translation>¿Combinar desde cero?</translation>
        </message>
        <message>
            <source>Start fresh merge</source>
            <translation>Combinar desde cero</translation>
        </message>
        <message>
            <source>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</source>
            <translation>Esta conexión tiene una caja fuerte distinta o sin verificar. Las credenciales eliminadas en un dispositivo pueden restaurarse desde el otro.</translation>
        </message>
        <message>
            <source>Disconnect this Mac?</source>
            <translation>¿Desconectar este ordenador?</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Desconectar</translation>
        </message>
        <message>
            <source>This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.</source>
            <translation>Se eliminarán la conexión guardada y la clave de recuperación de este ordenador. Guarda una copia de la clave para volver a conectarte.</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>Copiado</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>Ocultar contraseña</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>Mostrar contraseña</translation>
        </message>
        <message>
            <source>Estimated strength</source>
            <translation>Seguridad estimada</translation>
        </message>
        <message>
            <source>Very weak</source>
            <translation>Muy débil</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>Débil</translation>
        </message>
        <message>
            <source>Fair</source>
            <translation>Aceptable</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>Fuerte</translation>
        </message>
        <message>
            <source>Very strong</source>
            <translation>Muy fuerte</translation>
        </message>
        <message>
            <source>Unrated</source>
            <translation>Sin valorar</translation>
        </message>
        <message>
            <source>Check Known Breaches</source>
            <translation>Buscar en filtraciones</translation>
        </message>
        <message>
            <source>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.</source>
            <translation>Comprueba esta contraseña en Have I Been Pwned. Solo los cinco primeros caracteres de su hash salen de tu ordenador.</translation>
        </message>
        <message>
            <source>Checking with Have I Been Pwned…</source>
            <translation>Comprobando con Have I Been Pwned…</translation>
        </message>
        <message>
            <source>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Esta contraseña ha aparecido una vez en filtraciones conocidas. Elige una contraseña nueva y cámbiala en todos los sitios donde la uses.</translation>
        </message>
        <message>
            <source>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Esta contraseña ha aparecido %lld veces en filtraciones conocidas. Elige una contraseña nueva y cámbiala en todos los sitios donde la uses.</translation>
        </message>
        <message>
            <source>No match in known breaches. Other exposures are still possible.</source>
            <translation>Sin coincidencias en filtraciones conocidas. Aun así, puede haber otras exposiciones.</translation>
        </message>
        <message>
            <source>The vault will lock soon. Continue editing to keep it open.</source>
            <translation>La caja fuerte se bloqueará pronto. Sigue editando para mantenerla abierta.</translation>
        </message>
        <message>
            <source>Continue editing</source>
            <translation>Seguir editando</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Añadir credencial</translation>
        </message>
        <message>
            <source>Edit Login</source>
            <translation>Editar credencial</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>Sitio web</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>Nombre de usuario</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>Correo electrónico</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Contraseña</translation>
        </message>
        <message>
            <source>Generate password</source>
            <translation>Generar contraseña</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>Más opciones</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>Icono</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notas</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>Elegir una imagen…</translation>
        </message>
        <message>
            <source>Remove picture</source>
            <translation>Quitar imagen</translation>
        </message>
        <message>
            <source>That picture could not be used.</source>
            <translation>No se ha podido usar esa imagen.</translation>
        </message>
        <message>
            <source>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</source>
            <translation>La caja fuerte se bloquea tras 5 minutos de inactividad. Los cambios sin guardar se pierden.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>Bloquear</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ajustes</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Apariencia</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Sistema</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Claro</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Oscuro</translation>
        </message>
        <message>
            <source>Sound effects</source>
            <translation>Efectos de sonido</translation>
        </message>
        <message>
            <source>Relay URL</source>
            <translation>URL del repetidor</translation>
        </message>
        <message>
            <source>Use Local Relay</source>
            <translation>Usar repetidor local</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Buscar</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>Borrar búsqueda</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>Sincronizar</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>Sin coincidencias</translation>
        </message>
        <message>
            <source>No account details</source>
            <translation>Sin datos de cuenta</translation>
        </message>
        <message>
            <source>Choose a login</source>
            <translation>Elige una credencial</translation>
        </message>
        <message>
            <source>Select a login on the left to see or copy it.</source>
            <translation>Selecciona una credencial a la izquierda para verla o copiarla.</translation>
        </message>
        <message>
            <source>Your vault is empty</source>
            <translation>Tu caja fuerte está vacía</translation>
        </message>
        <message>
            <source>Nothing to guard yet. Add a login and give this door a job.</source>
            <translation>Aún no hay nada que proteger. Añade una credencial y dale trabajo a esta puerta.</translation>
        </message>
        <message>
            <source>Password hidden</source>
            <translation>Contraseña oculta</translation>
        </message>
        <message>
            <source>One-time code</source>
            <translation>Código de un solo uso</translation>
        </message>
        <message>
            <source>Kept for Kestravond® Authenticator.</source>
            <translation>Se conserva para Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>Get Authenticator</source>
            <translation>Obtener Authenticator</translation>
        </message>
        <message>
            <source>Copy username</source>
            <translation>Copiar nombre de usuario</translation>
        </message>
        <message>
            <source>Copy email address</source>
            <translation>Copiar correo electrónico</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>Editar…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>Eliminar…</translation>
        </message>
        <message>
            <source>check a saved password</source>
            <translation>comprobar una contraseña guardada</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>Delete this login?</source>
            <translation>¿Eliminar esta credencial?</translation>
        </message>
        <message>
            <source>It is removed from this Mac's vault and cannot be brought back.</source>
            <translation>Se eliminará de la caja fuerte de este ordenador y no se podrá recuperar.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Unlock…</source>
            <translation>Desbloquear…</translation>
        </message>
        <message>
            <source>Verify with Touch ID or your Mac password to open it.</source>
            <translation>Verifica tu identidad con tu huella dactilar o tu contraseña de inicio de sesión para abrirla.</translation>
        </message>
        <message>
            <source>Verify with your Mac password to open it.</source>
            <translation>Verifica tu identidad con tu contraseña de inicio de sesión para abrirla.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continuar</translation>
        </message>
        <message>
            <source>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</source>
            <translation>Falta en esta instalación el asistente que te verifica, así que la caja fuerte sigue bloqueada. Vuelve a instalar Kestravond Password para solucionarlo.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</source>
            <translation>No se han podido leer tus ajustes, así que se usan los valores predeterminados y los iconos de los sitios web están desactivados hasta que Kestravond Password se vuelva a iniciar. El archivo dañado se ha renombrado como %@.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</source>
            <translation>No se han podido leer tus ajustes, así que se usan los valores predeterminados y los iconos de los sitios web están desactivados hasta que Kestravond Password se vuelva a iniciar. El archivo de ajustes se ha dejado tal como estaba.</translation>
        </message>
        <message>
            <source>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</source>
            <translation>No se ha podido leer el ajuste de los iconos de los sitios web, así que estos iconos están desactivados hasta que Kestravond Password se vuelva a iniciar.</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again. Nothing was changed.</source>
            <translation>El llavero está bloqueado. Desbloquéalo y vuelve a intentarlo. No se ha cambiado nada.</translation>
        </message>
        <message>
            <source>The vault item is missing from the keyring. Nothing was changed.</source>
            <translation>Falta el elemento de la caja fuerte en el llavero. No se ha cambiado nada.</translation>
        </message>
        <message>
            <source>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</source>
            <translation>Mientras tanto, otro programa ha cambiado la caja fuerte en el llavero. No se ha cambiado nada.</translation>
        </message>
        <message>
            <source>No keyring service is available. Start one and try again. Nothing was changed.</source>
            <translation>No hay ningún servicio de llavero disponible. Inicia uno y vuelve a intentarlo. No se ha cambiado nada.</translation>
        </message>
        <message>
            <source>The keyring did not answer in time. Try again in a moment. Nothing was changed.</source>
            <translation>El llavero no ha respondido a tiempo. Vuelve a intentarlo en un momento. No se ha cambiado nada.</translation>
        </message>
        <message>
            <source>The keyring could not save because the disk is full. Nothing was changed.</source>
            <translation>El llavero no ha podido guardar porque el disco está lleno. No se ha cambiado nada.</translation>
        </message>
        <message>
            <source>The keyring could not complete the request. Try again later. Nothing was changed.</source>
            <translation>El llavero no ha podido completar la solicitud. Vuelve a intentarlo más tarde. No se ha cambiado nada.</translation>
        </message>
        <message>
            <source>The keyring refused the request. Nothing was changed.</source>
            <translation>El llavero rechazó la solicitud. No se ha cambiado nada.</translation>
        </message>
        <message>
            <source>Kestravond Password wants to %@.</source>
            <translation>Kestravond Password quiere %@.</translation>
        </message>
        <message>
            <source>copy a saved password</source>
            <translation>copiar una contraseña guardada</translation>
        </message>
        <message>
            <source>edit a saved login</source>
            <translation>editar una credencial guardada</translation>
        </message>
    </context>
    <context>
        <name>Shell</name>
        <message>
            <source>Kestravond Password</source>
            <translation>Kestravond Password</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ajustes</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Archivo</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Añadir credencial</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Importar credenciales…</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Editar</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Deshacer</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Rehacer</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Cortar</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Pegar</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Seleccionar todo</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Ventana</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>The approval inbox could not be opened</source>
            <translation>No se han podido abrir las aprobaciones</translation>
        </message>
        <message>
            <source>No browser accepted %@. Check the relay URL and your default browser.</source>
            <translation>Ningún navegador ha aceptado %@. Revisa la URL del repetidor y tu navegador predeterminado.</translation>
        </message>
        <message>
            <source>That file could not be read.</source>
            <translation>No se ha podido leer ese archivo.</translation>
        </message>
        <message>
            <source>That file is too large or nested too deeply to read, so nothing was imported.</source>
            <translation>Ese archivo es demasiado grande o está demasiado anidado para leerlo, así que no se ha importado nada.</translation>
        </message>
    </context>
    <context>
        <name>Welcome</name>
        <message>
            <source>Language</source>
            <translation>Idioma</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Search languages</source>
            <translation>Buscar idiomas</translation>
        </message>
        <message>
            <source>Use device language</source>
            <translation>Usar idioma del dispositivo</translation>
        </message>
        <message>
            <source>No matching languages</source>
            <translation>No hay idiomas que coincidan</translation>
        </message>
        <message>
            <source>Your password vault</source>
            <translation>Tu caja fuerte de contraseñas</translation>
        </message>
        <message>
            <source>Save your website logins here. Open your vault with your device when you need them.</source>
            <translation>Guarda aquí las credenciales de tus sitios web. Abre tu caja fuerte con tu dispositivo cuando las necesites.</translation>
        </message>
        <message>
            <source>You approve each sign-in</source>
            <translation>Tú apruebas cada inicio de sesión</translation>
        </message>
        <message>
            <source>When an assistant asks to sign in, review the website, account and task before you decide.</source>
            <translation>Cuando un asistente pida iniciar sesión, revisa el sitio web, la cuenta y la tarea antes de decidir.</translation>
        </message>
        <message>
            <source>Save your first login</source>
            <translation>Guarda tu primera credencial</translation>
        </message>
        <message>
            <source>Open your vault and choose Add Login. You can enter a password or generate one as you save.</source>
            <translation>Abre tu caja fuerte y elige «Añadir credencial». Puedes escribir una contraseña o generar una al guardar.</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>Hola de nuevo</translation>
        </message>
        <message>
            <source>Step %1$@ of %2$@</source>
            <translation>Paso %1$@ de %2$@</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continuar</translation>
        </message>
        <message>
            <source>Open vault</source>
            <translation>Abrir caja fuerte</translation>
        </message>
        <message>
            <source>Open the vault door</source>
            <translation>Abrir la puerta de la caja fuerte</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>Skip intro</source>
            <translation>Saltar introducción</translation>
        </message>
        <message>
            <source>Mute audio</source>
            <translation>Silenciar audio</translation>
        </message>
        <message>
            <source>Enable audio</source>
            <translation>Activar audio</translation>
        </message>
    </context>
</TS>
