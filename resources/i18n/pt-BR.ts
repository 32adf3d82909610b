<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Localizable</name>
        <message>
            <source>The vault is busy. Close any other copy of Password and try again.</source>
            <translation>O cofre está ocupado. Feche qualquer outra instância do Password e tente novamente.</translation>
        </message>
        <message>
            <source>The vault is locked.</source>
            <translation>O cofre está bloqueado.</translation>
        </message>
        <message>
            <source>You were not verified, so nothing was opened.</source>
            <translation>Sua identidade não foi verificada, então nada foi aberto.</translation>
        </message>
        <message>
            <source>This Mac has no Touch ID or login password to verify you with, so the vault stays locked.</source>
            <translation>Este computador não tem impressão digital nem senha de login para verificar você, então o cofre continua bloqueado.</translation>
        </message>
        <message>
            <source>The saved vault could not be read. It has been left untouched and the vault stays locked.</source>
            <translation>Não foi possível ler o cofre salvo. Ele não foi alterado e continua bloqueado.</translation>
        </message>
        <message>
            <source>That login no longer exists.</source>
            <translation>Esse login não existe mais.</translation>
        </message>
        <message>
            <source>Enter the website or app this login is for.</source>
            <translation>Digite o site ou app deste login.</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>Digite uma senha.</translation>
        </message>
        <message>
            <source>One of the fields is too long.</source>
            <translation>Um dos campos é longo demais.</translation>
        </message>
        <message>
            <source>The website, username and email address cannot contain line breaks.</source>
            <translation>O site, o nome de usuário e o e-mail não podem conter quebras de linha.</translation>
        </message>
        <message>
            <source>The notes are too long.</source>
            <translation>As notas são longas demais.</translation>
        </message>
        <message>
            <source>Synced 1 login.</source>
            <translation>1 login sincronizado.</translation>
        </message>
        <message>
            <source>Synced 1 login. Kept %lld on this Mac only (app name or no account details).</source>
            <translation>1 login sincronizado. %lld mantidos só neste computador (nome de app ou sem dados da conta).</translation>
        </message>
        <message>
            <source>Synced %lld logins.</source>
            <translation>%lld logins sincronizados.</translation>
        </message>
        <message>
            <source>Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details).</source>
            <translation>%1$lld logins sincronizados. %2$lld mantidos só neste computador (nome de app ou sem dados da conta).</translation>
        </message>
        <message>
            <source>Disconnected. Your local logins and encrypted copy are still available.</source>
            <translation>Desconectado. Seus logins locais e a cópia criptografada continuam disponíveis.</translation>
        </message>
        <message>
            <source>Recovery key copied for 45 seconds.</source>
            <translation>Chave de recuperação copiada por 45 segundos.</translation>
        </message>
        <message>
            <source>This folder is unavailable. Reconnect it in Finder or choose Change folder.</source>
            <translation>Esta pasta não está disponível. Reconecte-a no gerenciador de arquivos ou escolha “Alterar pasta”.</translation>
        </message>
        <message>
            <source>Sync couldn’t finish. Check your connection or folder and try again.</source>
            <translation>Não foi possível concluir a sincronização. Verifique sua conexão ou a pasta e tente novamente.</translation>
        </message>
        <message>
            <source>Some items still need upgraded Keychain protection. Password will try again the next time you unlock.</source>
            <translation>Alguns itens ainda precisam da proteção aprimorada do chaveiro. O Password tentará de novo no próximo desbloqueio.</translation>
        </message>
        <message>
            <source>Your vault changed. Sync again to include your latest edits.</source>
            <translation>Seu cofre mudou. Sincronize novamente para incluir suas últimas alterações.</translation>
        </message>
        <message>
            <source>Two synced logins have the same id. Nothing was changed.</source>
            <translation>Dois logins sincronizados têm o mesmo ID. Nada foi alterado.</translation>
        </message>
        <message>
            <source>This is a different synced vault. Check the account or selected folder.</source>
            <translation>Este é outro cofre sincronizado. Verifique a conta ou a pasta selecionada.</translation>
        </message>
        <message>
            <source>Enter the 44-character recovery key from your other device, or create a key for a new vault.</source>
            <translation>Digite a chave de recuperação de 44 caracteres do seu outro dispositivo ou crie uma chave para um novo cofre.</translation>
        </message>
        <message>
            <source>This vault contains unreadable or duplicate records. Nothing was imported.</source>
            <translation>Este cofre contém registros ilegíveis ou duplicados. Nada foi importado.</translation>
        </message>
        <message>
            <source>This key couldn’t open the synced vault. Check your recovery key. The synced copy was left in place.</source>
            <translation>Esta chave não conseguiu abrir o cofre sincronizado. Verifique sua chave de recuperação. A cópia sincronizada foi mantida.</translation>
        </message>
        <message>
            <source>This vault exceeds the 4 MB sync limit.</source>
            <translation>Este cofre excede o limite de sincronização de 4 MB.</translation>
        </message>
        <message>
            <source>Another device updated the vault. Tap Sync now to merge the latest copy.</source>
            <translation>Outro dispositivo atualizou o cofre. Clique em “Sincronizar agora” para mesclar a cópia mais recente.</translation>
        </message>
        <message>
            <source>The previous synced vault is missing. Restore the file or reconnect to the right destination.</source>
            <translation>O cofre sincronizado anterior não foi encontrado. Restaure o arquivo ou reconecte-se ao destino correto.</translation>
        </message>
        <message>
            <source>iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.</source>
            <translation>Sua pasta sincronizada tem cópias conflitantes deste cofre. Mantenha a cópia desejada no gerenciador de arquivos e remova a outra antes de sincronizar novamente.</translation>
        </message>
        <message>
            <source>iCloud is downloading your vault. Try Sync now again shortly.</source>
            <translation>Seu cliente de sincronização ainda não baixou o cofre neste computador. Deixe-o baixar o arquivo e tente “Sincronizar agora” de novo.</translation>
        </message>
        <message>
            <source>The account didn’t accept this device token. Get a new token in your Kestravond account.</source>
            <translation>A conta não aceitou este token do dispositivo. Gere um novo token na sua conta Kestravond.</translation>
        </message>
        <message>
            <source>The sync service couldn’t complete the request. Try again when the server is available.</source>
            <translation>O serviço de sincronização não conseguiu concluir a solicitação. Tente novamente quando o servidor estiver disponível.</translation>
        </message>
        <message>
            <source>The check took too long and was stopped. Nothing was learned.</source>
            <translation>A verificação demorou demais e foi interrompida. Nada foi descoberto.</translation>
        </message>
        <message>
            <source>Have I Been Pwned could not be reached. Nothing was learned.</source>
            <translation>Não foi possível acessar o Have I Been Pwned. Nada foi descoberto.</translation>
        </message>
        <message>
            <source>Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.</source>
            <translation>O Have I Been Pwned está ocupado agora. Nada foi descoberto. Tente novamente em um minuto.</translation>
        </message>
        <message>
            <source>Have I Been Pwned returned an error. Nothing was learned.</source>
            <translation>O Have I Been Pwned retornou um erro. Nada foi descoberto.</translation>
        </message>
        <message>
            <source>The answer could not be read, so there is no result.</source>
            <translation>Não foi possível ler a resposta, então não há resultado.</translation>
        </message>
        <message>
            <source>unlock your password vault</source>
            <translation>desbloquear seu cofre de senhas</translation>
        </message>
        <message>
            <source>show a saved password</source>
            <translation>mostrar uma senha salva</translation>
        </message>
        <message>
            <source>change a saved login</source>
            <translation>alterar um login salvo</translation>
        </message>
        <message>
            <source>delete a saved login</source>
            <translation>excluir um login salvo</translation>
        </message>
        <message>
            <source>import logins into your vault</source>
            <translation>importar logins para o seu cofre</translation>
        </message>
        <message>
            <source>manage password sync</source>
            <translation>gerenciar a sincronização de senhas</translation>
        </message>
        <message>
            <source>sync your saved logins</source>
            <translation>sincronizar seus logins salvos</translation>
        </message>
        <message>
            <source>Use folder</source>
            <translation>Usar pasta</translation>
        </message>
        <message>
            <source>iCloud Drive</source>
            <translation>Pasta sincronizada</translation>
        </message>
        <message>
            <source>Kestravond account</source>
            <translation>Conta Kestravond</translation>
        </message>
        <message>
            <source>Password copied. It will be cleared from the clipboard in 60 seconds.</source>
            <translation>Senha copiada. Ela será apagada da área de transferência em 60 segundos.</translation>
        </message>
        <message>
            <source>Username copied.</source>
            <translation>Nome de usuário copiado.</translation>
        </message>
        <message>
            <source>Email address copied.</source>
            <translation>E-mail copiado.</translation>
        </message>
        <message>
            <source>Couldn’t copy. Try again.</source>
            <translation>Não foi possível copiar. Tente novamente.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was changed.</source>
            <translation>Não funcionou. Nada foi alterado.</translation>
        </message>
        <message>
            <source>That did not work. Nothing was saved.</source>
            <translation>Não funcionou. Nada foi salvo.</translation>
        </message>
        <message>
            <source>Login saved.</source>
            <translation>Login salvo.</translation>
        </message>
        <message>
            <source>Login updated.</source>
            <translation>Login atualizado.</translation>
        </message>
        <message>
            <source>Login deleted.</source>
            <translation>Login excluído.</translation>
        </message>
        <message>
            <source>No logins were found in that file.</source>
            <translation>Nenhum login encontrado nesse arquivo.</translation>
        </message>
        <message>
            <source>Logins imported: %d</source>
            <translation>Logins importados: %d</translation>
        </message>
        <message>
            <source>Logins imported: %d. Their one-time codes are kept for Kestravond® Authenticator.</source>
            <translation>Logins importados: %d. Os códigos de uso único foram mantidos para o Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>The check could not be run.</source>
            <translation>Não foi possível fazer a verificação.</translation>
        </message>
        <message>
            <source>Enter a relay address, such as https://relay.example.com.</source>
            <translation>Digite o endereço de um retransmissor, como https://relay.example.com.</translation>
        </message>
        <message>
            <source>That is not a web address. Try https://relay.example.com.</source>
            <translation>Isso não é um endereço da web. Tente https://relay.example.com.</translation>
        </message>
        <message>
            <source>Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.</source>
            <translation>Use HTTPS. HTTP simples só é aceito para localhost neste computador.</translation>
        </message>
        <message>
            <source>Leave out any user name or password. Sign-in stays in the browser.</source>
            <translation>Não inclua nome de usuário nem senha. O acesso é feito no navegador.</translation>
        </message>
        <message>
            <source>Use the address alone, without a path, query or fragment.</source>
            <translation>Use apenas o endereço, sem caminho, consulta ou fragmento.</translation>
        </message>
        <message>
            <source>Open Kestravond® Password…</source>
            <translation>Abrir o Kestravond® Password…</translation>
        </message>
        <message>
            <source>Lock Vault</source>
            <translation>Bloquear cofre</translation>
        </message>
        <message>
            <source>Open Approval Inbox</source>
            <translation>Abrir aprovações</translation>
        </message>
        <message>
            <source>Quit Kestravond Password</source>
            <translation>Sair do Kestravond Password</translation>
        </message>
        <message>
            <source>Kestravond® Password</source>
            <translation>Kestravond® Password</translation>
        </message>
        <message>
            <source>Vault unlocked</source>
            <translation>Cofre desbloqueado</translation>
        </message>
        <message>
            <source>Vault locked</source>
            <translation>Cofre bloqueado</translation>
        </message>
        <message>
            <source>Search logins</source>
            <translation>Buscar logins</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copiar</translation>
        </message>
        <message>
            <source>Copy password</source>
            <translation>Copiar senha</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Importar logins…</translation>
        </message>
        <message>
            <source>Where are your passwords now?</source>
            <translation>Onde estão suas senhas agora?</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Instalado</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>Não instalado</translation>
        </message>
        <message>
            <source>Other app</source>
            <translation>Outro app</translation>
        </message>
        <message>
            <source>Import directly</source>
            <translation>Importar diretamente</translation>
        </message>
        <message>
            <source>With a file</source>
            <translation>Com um arquivo</translation>
        </message>
        <message>
            <source>Kestravond® Password reads the logins saved in %@ on this Mac.</source>
            <translation>O Kestravond® Password lê os logins salvos no %@ neste computador.</translation>
        </message>
        <message>
            <source>macOS asks for your permission first.</source>
            <translation>Seu chaveiro pode pedir que você o desbloqueie primeiro.</translation>
        </message>
        <message>
            <source>Open %@.</source>
            <translation>Abra o %@.</translation>
        </message>
        <message>
            <source>Choose %@.</source>
            <translation>Escolha %@.</translation>
        </message>
        <message>
            <source>Save the file to your Desktop.</source>
            <translation>Salve o arquivo na sua Área de Trabalho.</translation>
        </message>
        <message>
            <source>Come back here and choose that file.</source>
            <translation>Volte aqui e escolha esse arquivo.</translation>
        </message>
        <message>
            <source>Export your passwords as a CSV file from the other app.</source>
            <translation>Exporte suas senhas como arquivo CSV no outro app.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Abrir</translation>
        </message>
        <message>
            <source>Delete the file afterwards. Anyone who opens it can read your passwords.</source>
            <translation>Exclua o arquivo depois. Qualquer pessoa que abri-lo pode ler suas senhas.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Import from %@</source>
            <translation>Importar do %@</translation>
        </message>
        <message>
            <source>Choose File…</source>
            <translation>Escolher arquivo…</translation>
        </message>
        <message>
            <source>No saved logins were found in %@.</source>
            <translation>Nenhum login salvo encontrado no %@.</translation>
        </message>
        <message>
            <source>Permission was not given, so nothing was imported.</source>
            <translation>A permissão não foi concedida, então nada foi importado.</translation>
        </message>
        <message>
            <source>The logins saved in %@ could not be read. Import with a file instead.</source>
            <translation>Não foi possível ler os logins salvos no %@. Importe com um arquivo.</translation>
        </message>
        <message>
            <source>Sync passwords</source>
            <translation>Sincronizar senhas</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Sync using</source>
            <translation>Sincronizar com</translation>
        </message>
        <message>
            <source>Website logins with a username or an email address can sync. Other logins stay on this Mac.</source>
            <translation>Logins de sites com nome de usuário ou e-mail podem ser sincronizados. Os outros ficam neste computador.</translation>
        </message>
        <message>
            <source>Manage devices in Kestravond Quorlen</source>
            <translation>Gerenciar dispositivos no Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Device token from Kestravond Quorlen</source>
            <translation>Token do dispositivo do Kestravond Quorlen</translation>
        </message>
        <message>
            <source>Choose the same folder in iCloud Drive on each device. A local folder keeps the encrypted file on this Mac.</source>
            <translation>Escolha a mesma pasta sincronizada em cada dispositivo, uma que seu cliente de sincronização mantenha atualizada. Uma pasta local mantém o arquivo criptografado neste computador.</translation>
        </message>
        <message>
            <source>Choose folder…</source>
            <translation>Escolher pasta…</translation>
        </message>
        <message>
            <source>Recovery key</source>
            <translation>Chave de recuperação</translation>
        </message>
        <message>
            <source>Use the key from your other device, or create a key for your first sync. Keep a copy. Connecting starts a fresh merge and can restore logins deleted on another device.</source>
            <translation>Use a chave do seu outro dispositivo ou crie uma para a primeira sincronização. Guarde uma cópia. A conexão inicia uma nova mesclagem e pode restaurar logins excluídos em outro dispositivo.</translation>
        </message>
        <message>
            <source>Create recovery key</source>
            <translation>Criar chave de recuperação</translation>
        </message>
        <message>
            <source>Hide key</source>
            <translation>Ocultar chave</translation>
        </message>
        <message>
            <source>Show key</source>
            <translation>Mostrar chave</translation>
        </message>
        <message>
            <source>Copy key</source>
            <translation>Copiar chave</translation>
        </message>
        <message>
            <source>Cancel changes</source>
            <translation>Descartar alterações</translation>
        </message>
        <message>
            <source>Change device token…</source>
            <translation>Alterar token do dispositivo…</translation>
        </message>
        <message>
            <source>Change folder…</source>
            <translation>Alterar pasta…</translation>
        </message>
        <message>
            <source>Disconnect…</source>
            <translation>Desconectar…</translation>
        </message>
        <message>
            <source>Sync now</source>
            <translation>Sincronizar agora</translation>
        </message>
        <message>
            <source>Syncing…</source>
            <translation>Sincronizando…</translation>
        </message>
        <message>
            <source>Start a fresh merge?</source>
            <translation>Iniciar nova mesclagem?</translation>
        </message>
        <message>
            <source>Start fresh merge</source>
            <translation>Iniciar mesclagem</translation>
        </message>
        <message>
            <source>This connection has a different or unverified vault. Logins deleted on one device can be restored from the other.</source>
            <translation>Esta conexão tem um cofre diferente ou não verificado. Logins excluídos em um dispositivo podem ser restaurados pelo outro.</translation>
        </message>
        <message>
            <source>Disconnect this Mac?</source>
            <translation>Desconectar este computador?</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Desconectar</translation>
        </message>
        <message>
            <source>This removes the saved connection and recovery key from this Mac. Keep a copy of the key to reconnect.</source>
            <translation>Isso remove a conexão salva e a chave de recuperação deste computador. Guarde uma cópia da chave para reconectar.</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>Copiado</translation>
        </message>
        <message>
            <source>Hide password</source>
            <translation>Ocultar senha</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>Mostrar senha</translation>
        </message>
        <message>
            <source>Estimated strength</source>
            <translation>Força estimada</translation>
        </message>
        <message>
            <source>Very weak</source>
            <translation>Muito fraca</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>Fraca</translation>
        </message>
        <message>
            <source>Fair</source>
            <translation>Razoável</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>Forte</translation>
        </message>
        <message>
            <source>Very strong</source>
            <translation>Muito forte</translation>
        </message>
        <message>
            <source>Unrated</source>
            <translation>Sem avaliação</translation>
        </message>
        <message>
            <source>Check Known Breaches</source>
            <translation>Verificar vazamentos</translation>
        </message>
        <message>
            <source>Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.</source>
            <translation>Verifique esta senha no Have I Been Pwned. Só os cinco primeiros caracteres do hash dela saem do seu computador.</translation>
        </message>
        <message>
            <source>Checking with Have I Been Pwned…</source>
            <translation>Verificando no Have I Been Pwned…</translation>
        </message>
        <message>
            <source>This password appeared once in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Esta senha apareceu uma vez em vazamentos conhecidos. Escolha uma nova senha e troque-a em todos os lugares onde a usa.</translation>
        </message>
        <message>
            <source>This password appeared %lld times in known breaches. Choose a new password and change it wherever you use it.</source>
            <translation>Esta senha apareceu %lld vezes em vazamentos conhecidos. Escolha uma nova senha e troque-a em todos os lugares onde a usa.</translation>
        </message>
        <message>
            <source>No match in known breaches. Other exposures are still possible.</source>
            <translation>Nenhuma ocorrência em vazamentos conhecidos. Outras exposições ainda são possíveis.</translation>
        </message>
        <message>
            <source>The vault will lock soon. Continue editing to keep it open.</source>
            <translation>O cofre será bloqueado em breve. Continue editando para mantê-lo aberto.</translation>
        </message>
        <message>
            <source>Continue editing</source>
            <translation>Continuar editando</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Adicionar login</translation>
        </message>
        <message>
            <source>Edit Login</source>
            <translation>Editar login</translation>
        </message>
        <message>
            <source>Website</source>
            <translation>Site</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>Nome de usuário</translation>
        </message>
        <message>
            <source>Email address</source>
            <translation>E-mail</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Senha</translation>
        </message>
        <message>
            <source>Generate password</source>
            <translation>Gerar senha</translation>
        </message>
        <message>
            <source>More options</source>
            <translation>Mais opções</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>Ícone</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notas</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>Escolher imagem…</translation>
        </message>
        <message>
            <source>Remove picture</source>
            <translation>Remover imagem</translation>
        </message>
        <message>
            <source>That picture could not be used.</source>
            <translation>Não foi possível usar essa imagem.</translation>
        </message>
        <message>
            <source>The vault locks after 5 minutes of inactivity. Unsaved edits are lost.</source>
            <translation>O cofre é bloqueado após 5 minutos de inatividade. Alterações não salvas são perdidas.</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salvar</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>Bloquear</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Configurações</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Aparência</translation>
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
            <translation>Escuro</translation>
        </message>
        <message>
            <source>Sound effects</source>
            <translation>Efeitos sonoros</translation>
        </message>
        <message>
            <source>Relay URL</source>
            <translation>URL do retransmissor</translation>
        </message>
        <message>
            <source>Use Local Relay</source>
            <translation>Usar retransmissor local</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Buscar</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>Limpar busca</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>Sincronizar</translation>
        </message>
        <message>
            <source>No matches</source>
            <translation>Nenhum resultado</translation>
        </message>
        <message>
            <source>No account details</source>
            <translation>Sem dados da conta</translation>
        </message>
        <message>
            <source>Choose a login</source>
            <translation>Escolha um login</translation>
        </message>
        <message>
            <source>Select a login on the left to see or copy it.</source>
            <translation>Selecione um login à esquerda para ver ou copiar.</translation>
        </message>
        <message>
            <source>Your vault is empty</source>
            <translation>Seu cofre está vazio</translation>
        </message>
        <message>
            <source>Nothing to guard yet. Add a login and give this door a job.</source>
            <translation>Nada para proteger ainda. Adicione um login e dê um trabalho a esta porta.</translation>
        </message>
        <message>
            <source>Password hidden</source>
            <translation>Senha oculta</translation>
        </message>
        <message>
            <source>One-time code</source>
            <translation>Código de uso único</translation>
        </message>
        <message>
            <source>Kept for Kestravond® Authenticator.</source>
            <translation>Mantido para o Kestravond® Authenticator.</translation>
        </message>
        <message>
            <source>Get Authenticator</source>
            <translation>Obter o Authenticator</translation>
        </message>
        <message>
            <source>Copy username</source>
            <translation>Copiar nome de usuário</translation>
        </message>
        <message>
            <source>Copy email address</source>
            <translation>Copiar e-mail</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>Editar…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>Excluir…</translation>
        </message>
        <message>
            <source>check a saved password</source>
            <translation>verificar uma senha salva</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Voltar</translation>
        </message>
        <message>
            <source>Delete this login?</source>
            <translation>Excluir este login?</translation>
        </message>
        <message>
            <source>It is removed from this Mac's vault and cannot be brought back.</source>
            <translation>Ele será removido do cofre deste computador e não poderá ser recuperado.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Excluir</translation>
        </message>
        <message>
            <source>Unlock…</source>
            <translation>Desbloquear…</translation>
        </message>
        <message>
            <source>Verify with Touch ID or your Mac password to open it.</source>
            <translation>Confirme com sua impressão digital ou senha de login para abri-lo.</translation>
        </message>
        <message>
            <source>Verify with your Mac password to open it.</source>
            <translation>Confirme com sua senha de login para abri-lo.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continuar</translation>
        </message>
        <message>
            <source>The helper that verifies you is missing from this installation, so the vault stays locked. Reinstall Kestravond Password to fix it.</source>
            <translation>O auxiliar que verifica sua identidade está faltando nesta instalação, então o cofre continua bloqueado. Reinstale o Kestravond Password para corrigir isso.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The damaged file was renamed to %@.</source>
            <translation>Não foi possível ler suas configurações, então os padrões estão em uso e os ícones de sites ficam desativados até o Kestravond Password ser iniciado novamente. O arquivo danificado foi renomeado para %@.</translation>
        </message>
        <message>
            <source>Your settings could not be read, so the defaults are in use and website icons are off until Kestravond Password starts again. The settings file was left as it is.</source>
            <translation>Não foi possível ler suas configurações, então os padrões estão em uso e os ícones de sites ficam desativados até o Kestravond Password ser iniciado novamente. O arquivo de configurações foi deixado como estava.</translation>
        </message>
        <message>
            <source>The website icons setting could not be read, so website icons are off until Kestravond Password starts again.</source>
            <translation>Não foi possível ler a configuração dos ícones de sites, então os ícones de sites ficam desativados até o Kestravond Password ser iniciado novamente.</translation>
        </message>
        <message>
            <source>The keyring is locked. Unlock it and try again. Nothing was changed.</source>
            <translation>O chaveiro está bloqueado. Desbloqueie-o e tente novamente. Nada foi alterado.</translation>
        </message>
        <message>
            <source>The vault item is missing from the keyring. Nothing was changed.</source>
            <translation>O item do cofre não está no chaveiro. Nada foi alterado.</translation>
        </message>
        <message>
            <source>The vault in the keyring was changed by another program meanwhile. Nothing was changed.</source>
            <translation>Enquanto isso, outro programa alterou o cofre no chaveiro. Nada foi alterado.</translation>
        </message>
        <message>
            <source>No keyring service is available. Start one and try again. Nothing was changed.</source>
            <translation>Nenhum serviço de chaveiro está disponível. Inicie um e tente novamente. Nada foi alterado.</translation>
        </message>
        <message>
            <source>The keyring did not answer in time. Try again in a moment. Nothing was changed.</source>
            <translation>O chaveiro não respondeu a tempo. Tente novamente em instantes. Nada foi alterado.</translation>
        </message>
        <message>
            <source>The keyring could not save because the disk is full. Nothing was changed.</source>
            <translation>O chaveiro não conseguiu salvar porque o disco está cheio. Nada foi alterado.</translation>
        </message>
        <message>
            <source>The keyring could not complete the request. Try again later. Nothing was changed.</source>
            <translation>O chaveiro não conseguiu concluir a solicitação. Tente novamente mais tarde. Nada foi alterado.</translation>
        </message>
        <message>
            <source>The keyring refused the request. Nothing was changed.</source>
            <translation>O chaveiro recusou a solicitação. Nada foi alterado.</translation>
        </message>
        <message>
            <source>Kestravond Password wants to %@.</source>
            <translation>O Kestravond Password quer %@.</translation>
        </message>
        <message>
            <source>copy a saved password</source>
            <translation>copiar uma senha salva</translation>
        </message>
        <message>
            <source>edit a saved login</source>
            <translation>editar um login salvo</translation>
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
            <translation>Configurações</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Arquivo</translation>
        </message>
        <message>
            <source>Add Login</source>
            <translation>Adicionar login</translation>
        </message>
        <message>
            <source>Import Logins…</source>
            <translation>Importar logins…</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Editar</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Desfazer</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Refazer</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Recortar</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Colar</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Selecionar tudo</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Janela</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>The approval inbox could not be opened</source>
            <translation>Não foi possível abrir as aprovações</translation>
        </message>
        <message>
            <source>No browser accepted %@. Check the relay URL and your default browser.</source>
            <translation>Nenhum navegador aceitou %@. Verifique a URL do retransmissor e seu navegador padrão.</translation>
        </message>
        <message>
            <source>That file could not be read.</source>
            <translation>Não foi possível ler esse arquivo.</translation>
        </message>
        <message>
            <source>That file is too large or nested too deeply to read, so nothing was imported.</source>
            <translation>Esse arquivo é grande demais ou aninhado profundamente demais para ser lido, então nada foi importado.</translation>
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
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Search languages</source>
            <translation>Buscar idiomas</translation>
        </message>
        <message>
            <source>Use device language</source>
            <translation>Usar idioma do dispositivo</translation>
        </message>
        <message>
            <source>No matching languages</source>
            <translation>Nenhum idioma encontrado</translation>
        </message>
        <message>
            <source>Your password vault</source>
            <translation>Seu cofre de senhas</translation>
        </message>
        <message>
            <source>Save your website logins here. Open your vault with your device when you need them.</source>
            <translation>Salve aqui os logins dos seus sites. Abra o cofre com seu dispositivo quando precisar deles.</translation>
        </message>
        <message>
            <source>You approve each sign-in</source>
            <translation>Você aprova cada acesso</translation>
        </message>
        <message>
            <source>When an assistant asks to sign in, review the website, account and task before you decide.</source>
            <translation>Quando um assistente pedir para entrar, confira o site, a conta e a tarefa antes de decidir.</translation>
        </message>
        <message>
            <source>Save your first login</source>
            <translation>Salve seu primeiro login</translation>
        </message>
        <message>
            <source>Open your vault and choose Add Login. You can enter a password or generate one as you save.</source>
            <translation>Abra o cofre e escolha “Adicionar login”. Você pode digitar uma senha ou gerar uma ao salvar.</translation>
        </message>
        <message>
            <source>Welcome back</source>
            <translation>Boas-vindas de volta</translation>
        </message>
        <message>
            <source>Step %1$@ of %2$@</source>
            <translation>Etapa %1$@ de %2$@</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continuar</translation>
        </message>
        <message>
            <source>Open vault</source>
            <translation>Abrir cofre</translation>
        </message>
        <message>
            <source>Open the vault door</source>
            <translation>Abrir a porta do cofre</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Voltar</translation>
        </message>
        <message>
            <source>Skip intro</source>
            <translation>Pular introdução</translation>
        </message>
        <message>
            <source>Mute audio</source>
            <translation>Silenciar áudio</translation>
        </message>
        <message>
            <source>Enable audio</source>
            <translation>Ativar áudio</translation>
        </message>
    </context>
</TS>
