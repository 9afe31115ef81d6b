<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AddressWindow</name>
    <message>
        <source>Addresses/Phone Records</source>
        <translation>Direcciones/Registros telefónicos</translation>
    </message>
    <message>
        <source>Update  Delete     Sort       Find     Undo     Envelope        Help      Exit</source>
        <translation>Modificar Eliminar Ordenar  Buscar  Deshacer    Sobre         Ayuda     Salir</translation>
    </message>
    <message>
        <source>Make New Record</source>
        <translation>Crear registro nuevo</translation>
    </message>
    <message>
        <source>View Address/Phone Records</source>
        <translation>Ver registros de direcciones</translation>
    </message>
    <message>
        <source>Change User Info</source>
        <translation>Cambiar datos del usuario</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>City/State/Zip:</source>
        <translation>Ciudad/Provincia/CP:</translation>
    </message>
    <message>
        <source>Country/Other:</source>
        <translation>País/Otros:</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>Click to enter the phone number</source>
        <translation>Pulse para introducir el número</translation>
    </message>
    <message>
        <source>Telephone number; click to enter it</source>
        <translation>Número de teléfono; pulse para introducirlo</translation>
    </message>
    <message>
        <source>Click here to enter phone number</source>
        <translation>Pulse aquí para introducir el número</translation>
    </message>
    <message>
        <source>Call rate</source>
        <translation>Tarifa</translation>
    </message>
    <message>
        <source>Click to enter the call rate</source>
        <translation>Pulse para introducir la tarifa</translation>
    </message>
    <message>
        <source>Call rate; click to enter it</source>
        <translation>Tarifa; pulse para introducirla</translation>
    </message>
    <message>
        <source>0.10</source>
        <translation>0.10</translation>
    </message>
    <message>
        <source>RatePeriod</source>
        <translation>Periodo de tarifa</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Record shown, of how many, and whose</source>
        <translation>Registro mostrado, de cuántos y de quién</translation>
    </message>
    <message>
        <source>Record Number</source>
        <translation>Número de registro</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;dit</source>
        <translation>E&amp;ditar</translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <translation>&amp;Registros</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Print This User&apos;s Records</source>
        <translation>&amp;Imprimir los registros de este usuario</translation>
    </message>
    <message>
        <source>Print an Envelope</source>
        <translation>Imprimir un sobre</translation>
    </message>
    <message>
        <source>&amp;Import Contacts...</source>
        <translation>I&amp;mportar contactos...</translation>
    </message>
    <message>
        <source>&amp;Export Contacts...</source>
        <translation>&amp;Exportar contactos...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>&amp;Copiar dirección</translation>
    </message>
    <message>
        <source>F&amp;ind</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Ordenar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Basic Help</source>
        <translation>Ayuda &amp;básica</translation>
    </message>
    <message>
        <source>&amp;Synchronize</source>
        <translation>&amp;Sincronizar</translation>
    </message>
</context>
<context>
    <name>AlarmDialog</name>
    <message>
        <source>Set Alarm</source>
        <translation>Fijar alarma</translation>
    </message>
    <message>
        <source>       OK   No Alarm   Help       Exit</source>
        <translation>       OK   Sin alarma   Ayuda     Salir</translation>
    </message>
    <message>
        <source>The present date and time</source>
        <translation>La fecha y hora actuales</translation>
    </message>
    <message>
        <source> Now: </source>
        <translation> Ahora: </translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>Hora de la alarma</translation>
    </message>
    <message>
        <source>Alarm Date</source>
        <translation>Fecha de la alarma</translation>
    </message>
    <message>
        <source>Today/Next occurrence</source>
        <translation>Hoy/próxima vez</translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation>Todos los días</translation>
    </message>
    <message>
        <source>Other (Specify Below)</source>
        <translation>Otro (indíquelo abajo)</translation>
    </message>
</context>
<context>
    <name>DialerWindow</name>
    <message>
        <source>Phone Dialer</source>
        <translation>Marcador telefónico</translation>
    </message>
    <message>
        <source>Dial the number to dial</source>
        <translation>Marcar el número que se va a marcar</translation>
    </message>
    <message>
        <source>Hang up the modem, cancel a dial</source>
        <translation>Colgar el módem, cancelar una llamada</translation>
    </message>
    <message>
        <source>Start the call timer</source>
        <translation>Iniciar el cronómetro de la llamada</translation>
    </message>
    <message>
        <source>Stop the call timer</source>
        <translation>Parar el cronómetro de la llamada</translation>
    </message>
    <message>
        <source>Sort the phone records</source>
        <translation>Ordenar los registros telefónicos</translation>
    </message>
    <message>
        <source>Show Scribbet, the memos</source>
        <translation>Mostrar Scribbet, las notas</translation>
    </message>
    <message>
        <source>Show the address records</source>
        <translation>Mostrar los registros de direcciones</translation>
    </message>
    <message>
        <source>Show the phone log</source>
        <translation>Mostrar el registro de llamadas</translation>
    </message>
    <message>
        <source>Basic help</source>
        <translation>Ayuda básica</translation>
    </message>
    <message>
        <source>Exit the dialer</source>
        <translation>Salir del marcador</translation>
    </message>
    <message>
        <source>  Dial  HangUp  Start    Stop      Sort       Scribbet      Addresses     PhoneLog    Help       Exit</source>
        <translation>  Marcar  Colgar  Iniciar  Parar   Ordenar    Scribbet    Direcciones   Registro    Ayuda      Salir</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>User Info.</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>Addresses/Phone Numbers</source>
        <translation>Direcciones/Teléfonos</translation>
    </message>
    <message>
        <source>Phone records</source>
        <translation>Registros telefónicos</translation>
    </message>
    <message>
        <source> Prefix (Area Code) Phone Number</source>
        <translation> Prefijo (código de área) Número</translation>
    </message>
    <message>
        <source>           Name</source>
        <translation>           Nombre</translation>
    </message>
    <message>
        <source>Number to Dial:</source>
        <translation>Número que marcar:</translation>
    </message>
    <message>
        <source>Number to Dial</source>
        <translation>Número que marcar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Call Duration:</source>
        <translation>Duración de la llamada:</translation>
    </message>
    <message>
        <source>Call duration</source>
        <translation>Duración de la llamada</translation>
    </message>
    <message>
        <source>  0:00:00</source>
        <translation>  0:00:00</translation>
    </message>
    <message>
        <source>Call Expense:</source>
        <translation>Coste de la llamada:</translation>
    </message>
    <message>
        <source>Call expense</source>
        <translation>Coste de la llamada</translation>
    </message>
    <message>
        <source>  0.00</source>
        <translation>  0.00</translation>
    </message>
    <message>
        <source>Rate Period</source>
        <translation>Periodo de tarifa</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Call rate</source>
        <translation>Tarifa</translation>
    </message>
    <message>
        <source> $</source>
        <translation> $</translation>
    </message>
    <message>
        <source>Click to enter the call rate</source>
        <translation>Pulse para introducir la tarifa</translation>
    </message>
    <message>
        <source>Call rate in dollars per minute or hour; click to enter it</source>
        <translation>Tarifa en dólares por minuto u hora; pulse para introducirla</translation>
    </message>
    <message>
        <source>0.10</source>
        <translation>0.10</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation>&amp;Configurar</translation>
    </message>
    <message>
        <source>Tone/Pulse Phone Line</source>
        <translation>Marcación por tonos/pulsos</translation>
    </message>
    <message>
        <source>&amp;How to Dial</source>
        <translation>&amp;Cómo marcar</translation>
    </message>
    <message>
        <source>&amp;Operations</source>
        <translation>&amp;Operaciones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Print Phone Records for this User</source>
        <translation>&amp;Imprimir los registros telefónicos de este usuario</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>&amp;Copy from Grid</source>
        <translation>&amp;Copiar de la tabla</translation>
    </message>
    <message>
        <source>&amp;Paste Number</source>
        <translation>&amp;Pegar número</translation>
    </message>
    <message>
        <source>&amp;Sort Names</source>
        <translation>&amp;Ordenar nombres</translation>
    </message>
    <message>
        <source>&amp;Add/Change Addresses/Phone Numbers</source>
        <translation>&amp;Añadir/cambiar direcciones y teléfonos</translation>
    </message>
    <message>
        <source>Change Comm &amp;Port Setting</source>
        <translation>Cambiar el &amp;puerto serie</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tonos</translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation>Pulsos</translation>
    </message>
    <message>
        <source>Modem</source>
        <translation>Módem</translation>
    </message>
    <message>
        <source>Phone Program</source>
        <translation>Programa de telefonía</translation>
    </message>
    <message>
        <source>Dialing &amp;Rules...</source>
        <translation>&amp;Reglas de marcación...</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>Cancel Dial/HangUp</source>
        <translation>Cancelar llamada/Colgar</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Iniciar cronómetro</translation>
    </message>
    <message>
        <source>Stop timer</source>
        <translation>Parar cronómetro</translation>
    </message>
    <message>
        <source>View Phone &amp;Log</source>
        <translation>Ver el &amp;registro de llamadas</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Basic Help</source>
        <translation>Ayuda &amp;básica</translation>
    </message>
</context>
<context>
    <name>DialingRulesDialog</name>
    <message>
        <source>Dialing Rules</source>
        <translation>Reglas de marcación</translation>
    </message>
    <message>
        <source>These rules change only what is dialed, never the numbers in your records or the phone log. Leave a box empty to use no rule.</source>
        <translation>Estas reglas cambian solo lo que se marca, nunca los números de sus registros ni del registro de llamadas. Deje una casilla vacía para no usar ninguna regla.</translation>
    </message>
    <message>
        <source>&amp;Outside line prefix:</source>
        <translation>Prefijo de línea &amp;exterior:</translation>
    </message>
    <message>
        <source>for example 9,</source>
        <translation>por ejemplo 9,</translation>
    </message>
    <message>
        <source>Dialed before every number to reach an outside line. A comma makes the modem pause.</source>
        <translation>Se marca antes de cada número para obtener línea exterior. Una coma hace que el módem haga una pausa.</translation>
    </message>
    <message>
        <source>Your own &amp;area code:</source>
        <translation>Su propio código de &amp;área:</translation>
    </message>
    <message>
        <source>for example 555</source>
        <translation>por ejemplo 555</translation>
    </message>
    <message>
        <source>A number written with this area code in parentheses, such as (555) 123-4567, is dialed without it.</source>
        <translation>Un número escrito con este código de área entre paréntesis, como (555) 123-4567, se marca sin él.</translation>
    </message>
    <message>
        <source>&amp;International access prefix:</source>
        <translation>Prefijo &amp;internacional:</translation>
    </message>
    <message>
        <source>for example 011 or 00</source>
        <translation>por ejemplo 011 o 00</translation>
    </message>
    <message>
        <source>The digits that begin an international number where you live. A phone program receives such a number with &quot;+&quot; in their place.</source>
        <translation>Los dígitos con los que empieza un número internacional donde usted vive. Un programa de telefonía recibe ese número con «+» en su lugar.</translation>
    </message>
    <message>
        <source>Your countr&amp;y code:</source>
        <translation>Su código de &amp;país:</translation>
    </message>
    <message>
        <source>for example 1 or 44</source>
        <translation>por ejemplo 1 o 44</translation>
    </message>
    <message>
        <source>The country of your own phone line. A phone program receives a number written with its area code in parentheses as a number of this country, and any other number as dialed from your line. Empty: 1.</source>
        <translation>El país de su propia línea telefónica. Un programa de teléfono recibe un número escrito con su código de área entre paréntesis como un número de este país, y cualquier otro número tal como se marcaría desde su línea. Vacío: 1.</translation>
    </message>
</context>
<context>
    <name>Envelope</name>
    <message>
        <source>Print Envelope</source>
        <translation>Imprimir sobre</translation>
    </message>
    <message>
        <source>Envelope Type</source>
        <translation>Tipo de sobre</translation>
    </message>
    <message>
        <source>Business/Big  (9-12)</source>
        <translation>Comercial/grande  (9-12)</translation>
    </message>
    <message>
        <source>Personal/Small (Under 9)</source>
        <translation>Personal/pequeño (menos de 9)</translation>
    </message>
    <message>
        <source>Return Address</source>
        <translation>Remitente</translation>
    </message>
    <message>
        <source>Return name</source>
        <translation>Nombre del remitente</translation>
    </message>
    <message>
        <source>Return address</source>
        <translation>Dirección del remitente</translation>
    </message>
    <message>
        <source>Return city/state/zip</source>
        <translation>Ciudad/provincia/CP del remitente</translation>
    </message>
    <message>
        <source>Return country/other</source>
        <translation>País/otros del remitente</translation>
    </message>
    <message>
        <source>Mailing Address</source>
        <translation>Dirección del destinatario</translation>
    </message>
    <message>
        <source>Mailing name</source>
        <translation>Nombre del destinatario</translation>
    </message>
    <message>
        <source>Mailing address</source>
        <translation>Dirección del destinatario</translation>
    </message>
    <message>
        <source>Mailing city/state/zip</source>
        <translation>Ciudad/provincia/CP del destinatario</translation>
    </message>
    <message>
        <source>Mailing country/other</source>
        <translation>País/otros del destinatario</translation>
    </message>
    <message>
        <source>Number to Print</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>background-color: white; color: black;</source>
        <translation>background-color: white; color: black;</translation>
    </message>
    <message>
        <source>Number of envelopes to print</source>
        <translation>Número de sobres que imprimir</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Vesmarin/Scribbet</source>
        <translation>Vesmarin/Scribbet</translation>
    </message>
    <message>
        <source>        Click The Appropriate Button to Enter        The Desired Application</source>
        <translation>Pulse el botón correspondiente para abrir la aplicación deseada</translation>
    </message>
    <message>
        <source>Phone Dialer</source>
        <translation>Marcador telefónico</translation>
    </message>
    <message>
        <source>Phone &amp;Dialer</source>
        <translation>&amp;Marcador telefónico</translation>
    </message>
    <message>
        <source>Addresses / Phone Records</source>
        <translation>Direcciones / Registros telefónicos</translation>
    </message>
    <message>
        <source>    &amp;Addresses / Phone Records</source>
        <translation>    &amp;Direcciones / Registros telefónicos</translation>
    </message>
    <message>
        <source>Scribbet</source>
        <translation>Scribbet</translation>
    </message>
    <message>
        <source>&amp;Scribbet</source>
        <translation>&amp;Scribbet</translation>
    </message>
    <message>
        <source>Phone Log</source>
        <translation>Registro de llamadas</translation>
    </message>
    <message>
        <source>Phone &amp;Log</source>
        <translation>&amp;Registro de llamadas</translation>
    </message>
    <message>
        <source>User Info.</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>&amp;User Info.</source>
        <translation>&amp;Usuarios</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Back Up All Data Files</source>
        <translation>&amp;Copia de seguridad de todos los archivos</translation>
    </message>
    <message>
        <source>&amp;Restore Backed Up Files</source>
        <translation>&amp;Restaurar archivos guardados</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Basic Help</source>
        <translation>Ayuda &amp;básica</translation>
    </message>
</context>
<context>
    <name>MemoWindow</name>
    <message>
        <source>Scribbet</source>
        <translation>Scribbet</translation>
    </message>
    <message>
        <source>      Update  Delete     Print      Find      Alarm     Help     Exit</source>
        <translation>    Modificar Eliminar  Imprimir   Buscar    Alarma    Ayuda     Salir</translation>
    </message>
    <message>
        <source>Update the memo on show</source>
        <translation>Modificar la nota mostrada</translation>
    </message>
    <message>
        <source>Delete the memo on show</source>
        <translation>Eliminar la nota mostrada</translation>
    </message>
    <message>
        <source>Print the memo</source>
        <translation>Imprimir la nota</translation>
    </message>
    <message>
        <source>Find a text in the memos</source>
        <translation>Buscar un texto en las notas</translation>
    </message>
    <message>
        <source>Set the memo&apos;s alarm</source>
        <translation>Fijar la alarma de la nota</translation>
    </message>
    <message>
        <source>Basic help</source>
        <translation>Ayuda básica</translation>
    </message>
    <message>
        <source>Exit Scribbet</source>
        <translation>Salir de Scribbet</translation>
    </message>
    <message>
        <source>Make New Memo</source>
        <translation>Crear nota nueva</translation>
    </message>
    <message>
        <source>View Memos</source>
        <translation>Ver notas</translation>
    </message>
    <message>
        <source>Memo to:</source>
        <translation>Nota para:</translation>
    </message>
    <message>
        <source>From/About:</source>
        <translation>De/Asunto:</translation>
    </message>
    <message>
        <source>When the memo was begun</source>
        <translation>Cuándo se empezó la nota</translation>
    </message>
    <message>
        <source>Memo Time And Date</source>
        <translation>Hora y fecha de la nota</translation>
    </message>
    <message>
        <source>Memo text</source>
        <translation>Texto de la nota</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Add Memo Mode</source>
        <translation>Nota nueva</translation>
    </message>
    <message>
        <source>Alarm of the memo</source>
        <translation>Alarma de la nota</translation>
    </message>
    <message>
        <source>Alarm Not Set</source>
        <translation>Alarma no fijada</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit  </source>
        <translation>&amp;Editar  </translation>
    </message>
    <message>
        <source>&amp;Memos</source>
        <translation>&amp;Notas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Print This Memo (Text Only)</source>
        <translation>&amp;Imprimir esta nota (solo texto)</translation>
    </message>
    <message>
        <source>Print This Memo(&amp;Graphic)</source>
        <translation>Imprimir esta nota (&amp;gráfico)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>Cu&amp;t from Memo</source>
        <translation>Cor&amp;tar de la nota</translation>
    </message>
    <message>
        <source>&amp;Copy Memo</source>
        <translation>&amp;Copiar nota</translation>
    </message>
    <message>
        <source>&amp;Paste to Memo</source>
        <translation>&amp;Pegar en la nota</translation>
    </message>
    <message>
        <source>&amp;Make/Finish Making New Memo</source>
        <translation>&amp;Crear/terminar nota nueva</translation>
    </message>
    <message>
        <source>&amp;Delete Memo</source>
        <translation>&amp;Eliminar nota</translation>
    </message>
    <message>
        <source>F&amp;ind</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;View Memos</source>
        <translation>&amp;Ver notas</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Basic Help</source>
        <translation>Ayuda &amp;básica</translation>
    </message>
    <message>
        <source>&amp;Synchronize</source>
        <translation>&amp;Sincronizar</translation>
    </message>
</context>
<context>
    <name>PhoneLogWindow</name>
    <message>
        <source>Phone Log</source>
        <translation>Registro de llamadas</translation>
    </message>
    <message>
        <source>Delete    Print</source>
        <translation>Eliminar  Imprimir</translation>
    </message>
    <message>
        <source>User Log:</source>
        <translation>Registro de:</translation>
    </message>
    <message>
        <source>  Help      Exit</source>
        <translation>  Ayuda     Salir</translation>
    </message>
    <message>
        <source>Logged calls</source>
        <translation>Llamadas registradas</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Print Phone Log for this User</source>
        <translation>&amp;Imprimir el registro de llamadas de este usuario</translation>
    </message>
    <message>
        <source>&amp;Export Calls...</source>
        <translation>&amp;Exportar llamadas...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Basic Help</source>
        <translation>Ayuda &amp;básica</translation>
    </message>
</context>
<context>
    <name>UsersBookWindow</name>
    <message>
        <source>Users Information Book</source>
        <translation>Libro de usuarios</translation>
    </message>
    <message>
        <source>Update  Delete    Sort       Find      Undo  Password          Help    Exit</source>
        <translation>Modificar Eliminar Ordenar  Buscar Deshacer Contraseña      Ayuda   Salir</translation>
    </message>
    <message>
        <source>Make New User</source>
        <translation>Crear usuario nuevo</translation>
    </message>
    <message>
        <source>View User Records</source>
        <translation>Ver registros de usuarios</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>City/State/Zip:</source>
        <translation>Ciudad/Provincia/CP:</translation>
    </message>
    <message>
        <source>Country/Other:</source>
        <translation>País/Otros:</translation>
    </message>
    <message>
        <source>Phone Number:</source>
        <translation>Número de teléfono:</translation>
    </message>
    <message>
        <source>Click to enter the phone number</source>
        <translation>Pulse para introducir el número</translation>
    </message>
    <message>
        <source>The user&apos;s phone number; click to enter it</source>
        <translation>El teléfono del usuario; pulse para introducirlo</translation>
    </message>
    <message>
        <source>Click here to enter phone number</source>
        <translation>Pulse aquí para introducir el número</translation>
    </message>
    <message>
        <source>Which user is shown, or what the book is doing</source>
        <translation>Qué usuario se muestra o qué está haciendo el libro</translation>
    </message>
    <message>
        <source>Record Number</source>
        <translation>Número de registro</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <translation>&amp;Registros</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Print Users&apos; Records</source>
        <translation>Imprimir los registros de usuarios</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>&amp;Copiar dirección</translation>
    </message>
    <message>
        <source>F&amp;ind</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Ordenar</translation>
    </message>
    <message>
        <source>&amp;Undo Present Record Changes</source>
        <translation>&amp;Deshacer los cambios del registro</translation>
    </message>
    <message>
        <source>Set &amp;Password</source>
        <translation>Establecer &amp;contraseña</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Basic Help</source>
        <translation>Ayuda &amp;básica</translation>
    </message>
    <message>
        <source>Server &amp;Account...</source>
        <translation>C&amp;uenta del servidor...</translation>
    </message>
    <message>
        <source>&amp;Household Sync...</source>
        <translation>Sincronización del &amp;hogar...</translation>
    </message>
</context>
<context>
    <name>Vesmarin</name>
    <message>
        <source>No Address/Phone Records</source>
        <translation>No hay registros de direcciones</translation>
    </message>
    <message>
        <source>Vesmarin Address Book Help</source>
        <translation>Ayuda de la libreta de direcciones de Vesmarin</translation>
    </message>
    <message>
        <source>Update: Update changes to the presently viewed record.<byte value="xd"/>
Delete: Deletes the current address record.<byte value="xd"/>
Sort: Alphabetize all records by name &amp; if necessary number.<byte value="xd"/>
Find: Find a specified text string from the &apos;User&apos;s&apos; address records.<byte value="xd"/>
Undo: Restore a record to its state gefore changing.<byte value="xd"/>
Envelope: Starts the envelope printer.  Present record supplies envelope addresses.<byte value="xd"/>
Exit: Quits the Address/Phone records module.<byte value="xd"/>
Make New Record: Enables users to add records.<byte value="xd"/>
Finished/Save: Saves the &apos;New Record&apos;. <byte value="xd"/>
View Address/Phone Records: Click this to traverse saved records.<byte value="xd"/>
Stop View: Stop viewing records.<byte value="xd"/>
User: Supplied by user info book. Select the one for which to view or leave records.<byte value="xd"/>
The boxes supplied for info are self explanatory. The info in them supplies information for the other program modules (Phone Dialer, etc.).</source>
        <translation>Modificar: guarda los cambios del registro mostrado.<byte value="xd"/>
Eliminar: elimina el registro de dirección actual.<byte value="xd"/>
Ordenar: ordena todos los registros por nombre &amp; si hace falta por número.<byte value="xd"/>
Buscar: busca un texto en los registros de direcciones del usuario.<byte value="xd"/>
Deshacer: devuelve un registro al estado que tenía antes del cambio.<byte value="xd"/>
Sobre: abre la impresión de sobres.  El registro actual da las direcciones.<byte value="xd"/>
Salir: cierra el módulo de direcciones.<byte value="xd"/>
Crear registro nuevo: permite añadir registros.<byte value="xd"/>
Terminar/Guardar: guarda el registro nuevo. <byte value="xd"/>
Ver registros de direcciones: para recorrer los registros guardados.<byte value="xd"/>
Dejar de ver: deja de mostrar los registros.<byte value="xd"/>
Usuario: tomado del libro de usuarios. Elija aquel cuyos registros quiere ver o dejar.<byte value="xd"/>
Las casillas se explican solas. Sus datos sirven también a los demás módulos del programa (marcador telefónico, etc.).</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>The address records could not be opened.</source>
        <translation>No se pudieron abrir los registros de direcciones.</translation>
    </message>
    <message>
        <source>The address records could not be counted.</source>
        <translation>No se pudieron contar los registros de direcciones.</translation>
    </message>
    <message>
        <source>The address records could not be read.</source>
        <translation>No se pudieron leer los registros de direcciones.</translation>
    </message>
    <message>
        <source>Finished/Save</source>
        <translation>Terminar/Guardar</translation>
    </message>
    <message>
        <source>Make New Record</source>
        <translation>Crear registro nuevo</translation>
    </message>
    <message>
        <source>Stop View</source>
        <translation>Dejar de ver</translation>
    </message>
    <message>
        <source>View Address/Phone Records</source>
        <translation>Ver registros de direcciones</translation>
    </message>
    <message>
        <source>Add Address Mode</source>
        <translation>Dirección nueva</translation>
    </message>
    <message>
        <source>The address record could not be read.</source>
        <translation>No se pudo leer el registro de dirección.</translation>
    </message>
    <message>
        <source>No Records for </source>
        <translation>No hay registros para </translation>
    </message>
    <message>
        <source>Record No.</source>
        <translation>Registro n.º</translation>
    </message>
    <message>
        <source>Not viewing a record or adding so delete is cancelled</source>
        <translation>No se está viendo ni añadiendo un registro, así que se cancela la eliminación</translation>
    </message>
    <message>
        <source>The address record was not deleted; </source>
        <translation>El registro de dirección no se eliminó; </translation>
    </message>
    <message>
        <source> keeps all its records.</source>
        <translation> conserva todos sus registros.</translation>
    </message>
    <message>
        <source>No Address/Phone Records yet, so no Delete!</source>
        <translation>Aún no hay registros de direcciones, así que no se puede eliminar.</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete this address record?</source>
        <translation>¿Seguro que desea eliminar este registro de dirección?</translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation>¿Eliminar?</translation>
    </message>
    <message>
        <source>This record was entered for &apos;All&apos; users, not &apos;</source>
        <translation>Este registro se introdujo para &apos;All&apos; (todos los usuarios), no para &apos;</translation>
    </message>
    <message>
        <source>&apos;, delete it anyway?</source>
        <translation>&apos;. ¿Eliminarlo de todos modos?</translation>
    </message>
    <message>
        <source>Not Your Address/Phone Record, Delete Anyway?</source>
        <translation>No es su registro. ¿Eliminarlo de todos modos?</translation>
    </message>
    <message>
        <source>Address/Phone Record deleted</source>
        <translation>Registro de dirección eliminado</translation>
    </message>
    <message>
        <source>Only sort while viewing records</source>
        <translation>Solo se puede ordenar mientras se ven los registros</translation>
    </message>
    <message>
        <source>The address records were not sorted; </source>
        <translation>Los registros de direcciones no se ordenaron; </translation>
    </message>
    <message>
        <source> keeps its order.</source>
        <translation> conserva su orden.</translation>
    </message>
    <message>
        <source>Sort completed</source>
        <translation>Ordenación terminada</translation>
    </message>
    <message>
        <source>Only Find while viewing records</source>
        <translation>Solo se puede buscar mientras se ven los registros</translation>
    </message>
    <message>
        <source>The address records could not be printed.</source>
        <translation>No se pudieron imprimir los registros de direcciones.</translation>
    </message>
    <message>
        <source>The return address could not be read from the users book.</source>
        <translation>No se pudo leer la dirección del remitente en el libro de usuarios.</translation>
    </message>
    <message>
        <source>Insufficient information in the present record, it will not be saved</source>
        <translation>Información insuficiente en el registro actual, no se guardará</translation>
    </message>
    <message>
        <source>The most recent &apos;Add&apos; record failed</source>
        <translation>El último registro añadido ha fallado</translation>
    </message>
    <message>
        <source>The most recent change record failed</source>
        <translation>El último cambio de registro ha fallado</translation>
    </message>
    <message>
        <source>Adding New Record!</source>
        <translation>¡Añadiendo registro nuevo!</translation>
    </message>
    <message>
        <source>No Phone Number for the previously added record, one will now be requested</source>
        <translation>No hay número de teléfono para el registro añadido antes; se pedirá ahora</translation>
    </message>
    <message>
        <source>Add Address/Phone Number Mode</source>
        <translation>Dirección/teléfono nuevo</translation>
    </message>
    <message>
        <source>Update cancelled, only possible while Viewing Address/Phone Records</source>
        <translation>Modificación cancelada, solo es posible mientras se ven los registros de direcciones</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Modificación correcta</translation>
    </message>
    <message>
        <source>Record updated</source>
        <translation>Registro modificado</translation>
    </message>
    <message>
        <source>Do you want to cancel the &apos;Add&apos;</source>
        <translation>¿Desea cancelar el añadido</translation>
    </message>
    <message>
        <source>Undo Add?</source>
        <translation>¿Deshacer añadido?</translation>
    </message>
    <message>
        <source>Any changes to the present record are now undone!</source>
        <translation>¡Se han deshecho todos los cambios del registro actual!</translation>
    </message>
    <message>
        <source>Undo successful</source>
        <translation>Deshecho correctamente</translation>
    </message>
    <message>
        <source>Can not undo, no current record!</source>
        <translation>No se puede deshacer, no hay registro actual.</translation>
    </message>
    <message>
        <source>No Undo</source>
        <translation>Sin deshacer</translation>
    </message>
    <message>
        <source>Import Contacts</source>
        <translation>Importar contactos</translation>
    </message>
    <message>
        <source>Export Contacts</source>
        <translation>Exportar contactos</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>No se importó nada.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>No se exportó nada.</translation>
    </message>
    <message>
        <source>There are no address records for %1 to export.</source>
        <translation>No hay registros de direcciones de %1 que exportar.</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>%1 ya existe.<byte value="xd"/>
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>%1 could not be written: %2<byte value="xd"/>
Nothing was exported.</source>
        <translation>No se pudo escribir %1: %2<byte value="xd"/>
No se exportó nada.</translation>
    </message>
    <message>
        <source>Exported for %1 to %2: %3</source>
        <translation>Exportado para %1 a %2: %3</translation>
    </message>
    <message>
        <source>Print Envelope Help</source>
        <translation>Ayuda de impresión de sobres</translation>
    </message>
    <message>
        <source>Printing </source>
        <translation>Se imprimirán </translation>
    </message>
    <message>
        <source>Make sure envelopes are inserted in printer and then push </source>
        <translation>Coloque los sobres en la impresora y pulse </translation>
    </message>
    <message>
        <source>&apos;OK&apos; or push &apos;Cancel&apos; to quit.</source>
        <translation>&apos;Aceptar&apos;, o &apos;Cancelar&apos; para salir.</translation>
    </message>
    <message>
        <source>Print?</source>
        <translation>¿Imprimir?</translation>
    </message>
    <message>
        <source>The envelopes could not be printed.</source>
        <translation>No se pudieron imprimir los sobres.</translation>
    </message>
    <message>
        <source>Displayed is Address Record Number </source>
        <translation>Se muestra el registro de dirección número </translation>
    </message>
    <message>
        <source>Would you like to find the next address containing this Text?</source>
        <translation>¿Desea buscar la siguiente dirección que contenga este texto?</translation>
    </message>
    <message>
        <source>Address found,  Find next?</source>
        <translation>Dirección encontrada. ¿Buscar la siguiente?</translation>
    </message>
    <message>
        <source>No further addresses found containing the Text &apos;</source>
        <translation>No se encontraron más direcciones con el texto &apos;</translation>
    </message>
    <message>
        <source>No Further Addresses Found.</source>
        <translation>No se encontraron más direcciones.</translation>
    </message>
    <message>
        <source>No addresses found containing the Text &apos;</source>
        <translation>No se encontraron direcciones con el texto &apos;</translation>
    </message>
    <message>
        <source>No Address Records Found.</source>
        <translation>No se encontraron registros de direcciones.</translation>
    </message>
    <message>
        <source>Timer:</source>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>, Phone Dialer</source>
        <translation>, Marcador telefónico</translation>
    </message>
    <message>
        <source>Timer Started</source>
        <translation>Cronómetro iniciado</translation>
    </message>
    <message>
        <source>Timer started</source>
        <translation>El cronómetro está en marcha</translation>
    </message>
    <message>
        <source>Would like like to reset the Call Duration &amp; Expense back to 0?</source>
        <translation>¿Desea poner a 0 la duración &amp; el coste de la llamada?</translation>
    </message>
    <message>
        <source>Reset values</source>
        <translation>Poner a cero</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>Phone Dialer Help</source>
        <translation>Ayuda del marcador telefónico</translation>
    </message>
    <message>
        <source>The big grid here lists all stored names and phone numbers. Click on a record to select it. The current record is darkened.<byte value="xd"/>
Dial: Select a number from the grid or enter it in the &apos;Number to Dial&apos; box, push &apos;Dial&apos;, and pick up your phone.<byte value="xd"/>
Hang Up: Cancels the dialing by hanging up the modem. This will only hang up the modem, not your phone. You need only do this to cancel the &apos;Dial&apos;.<byte value="xd"/>
Start: Starts/restarts the timer and rate calculator.These automatically start on dialing.<byte value="xd"/>
Stop: Stops the timer and rate calculator.<byte value="xd"/>
Sort: Alphabetize all records by name &amp; if necessary number.<byte value="xd"/>
The boxes at the bottom can be filled with independent info, or they will fill with an item selected in the grid.<byte value="xd"/>
These boxes are used for the phone log info.</source>
        <translation>La tabla grande muestra todos los nombres y números guardados. Pulse en un registro para elegirlo. El registro actual aparece oscurecido.<byte value="xd"/>
Marcar: elija un número de la tabla o escríbalo en la casilla &apos;Número que marcar&apos;, pulse &apos;Marcar&apos; y descuelgue el teléfono.<byte value="xd"/>
Colgar: cancela la marcación colgando el módem. Solo cuelga el módem, no su teléfono. Solo hace falta para cancelar &apos;Marcar&apos;.<byte value="xd"/>
Iniciar: inicia o reinicia el cronómetro y el cálculo de la tarifa. Ambos se inician solos al marcar.<byte value="xd"/>
Parar: detiene el cronómetro y el cálculo de la tarifa.<byte value="xd"/>
Ordenar: ordena todos los registros por nombre &amp; si hace falta por número.<byte value="xd"/>
Las casillas de abajo se pueden rellenar a mano, o toman el registro elegido en la tabla.<byte value="xd"/>
Estas casillas se usan para el registro de llamadas.</translation>
    </message>
    <message>
        <source>The phone records could not be read.</source>
        <translation>No se pudieron leer los registros telefónicos.</translation>
    </message>
    <message>
        <source>The call was not written to the phone log.</source>
        <translation>La llamada no se anotó en el registro de llamadas.</translation>
    </message>
    <message>
        <source>The phone records were not sorted; </source>
        <translation>Los registros telefónicos no se ordenaron; </translation>
    </message>
    <message>
        <source>Sort Successful</source>
        <translation>Ordenación correcta</translation>
    </message>
    <message>
        <source>The phone records could not be printed.</source>
        <translation>No se pudieron imprimir los registros telefónicos.</translation>
    </message>
    <message>
        <source>COMM Port is not available. Change the Communications Port to another port.</source>
        <translation>El puerto serie no está disponible. Elija otro puerto.</translation>
    </message>
    <message>
        <source>Please pick up the phone and Click OK</source>
        <translation>Descuelgue el teléfono y pulse Aceptar</translation>
    </message>
    <message>
        <source>Dialing: </source>
        <translation>Marcando: </translation>
    </message>
    <message>
        <source>Set Comm Port</source>
        <translation>Fijar puerto serie</translation>
    </message>
    <message>
        <source>Comm Port Setting Updated</source>
        <translation>Ajuste del puerto serie modificado</translation>
    </message>
    <message>
        <source>Port Updated</source>
        <translation>Puerto modificado</translation>
    </message>
    <message>
        <source>Invalid number Port not changed</source>
        <translation>Número no válido, puerto sin cambiar</translation>
    </message>
    <message>
        <source>Bad Port Number</source>
        <translation>Número de puerto incorrecto</translation>
    </message>
    <message>
        <source>The present communication port is </source>
        <translation>El puerto serie actual es </translation>
    </message>
    <message>
        <source>   Enter the new/correct port number to which your modem is </source>
        <translation>   Introduzca el número de puerto nuevo/correcto al que está </translation>
    </message>
    <message>
        <source>attached (an integer, usually from 1 to 4).</source>
        <translation>conectado su módem (un número entero, normalmente de 1 a 4).</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>tonos</translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation>pulsos</translation>
    </message>
    <message>
        <source>This program is already set for %1 Dialing!</source>
        <translation>¡El programa ya está configurado para marcación por %1!</translation>
    </message>
    <message>
        <source>Do you wish to set your Modem for %1 Dialing?</source>
        <translation>¿Desea configurar el módem para marcación por %1?</translation>
    </message>
    <message>
        <source>No number selected or entered in the &apos;Number to Dial&apos; box</source>
        <translation>No se ha elegido ni escrito ningún número en la casilla &apos;Número que marcar&apos;</translation>
    </message>
    <message>
        <source>No Number!</source>
        <translation>¡Sin número!</translation>
    </message>
    <message>
        <source>No phone number, try again!</source>
        <translation>No hay número de teléfono, inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Not a valid phone number, try again!</source>
        <translation>Número de teléfono no válido, inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Phone Log</source>
        <translation>Registro de llamadas</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Número de teléfono</translation>
    </message>
    <message>
        <source>The phone log could not be read.</source>
        <translation>No se pudo leer el registro de llamadas.</translation>
    </message>
    <message>
        <source>Phone Log Help</source>
        <translation>Ayuda del registro de llamadas</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>The call was not deleted; </source>
        <translation>La llamada no se eliminó; </translation>
    </message>
    <message>
        <source>No records yet</source>
        <translation>Aún no hay registros</translation>
    </message>
    <message>
        <source>No records!</source>
        <translation>¡No hay registros!</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete the selected record?</source>
        <translation>¿Seguro que desea eliminar el registro seleccionado?</translation>
    </message>
    <message>
        <source>No record selected</source>
        <translation>Ningún registro seleccionado</translation>
    </message>
    <message>
        <source>No record!</source>
        <translation>¡Ningún registro!</translation>
    </message>
    <message>
        <source>The phone log was not printed.</source>
        <translation>El registro de llamadas no se imprimió.</translation>
    </message>
    <message>
        <source>No Phone Program</source>
        <translation>Sin programa de telefonía</translation>
    </message>
    <message>
        <source>Invalid time setting, try again!</source>
        <translation>Hora no válida, inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Invalid date setting, try again!</source>
        <translation>Fecha no válida, inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Invalid time!</source>
        <translation>¡Hora no válida!</translation>
    </message>
    <message>
        <source>Alarm not set yet!</source>
        <translation>¡La alarma aún no está fijada!</translation>
    </message>
    <message>
        <source>Set Alarm Help</source>
        <translation>Ayuda para fijar la alarma</translation>
    </message>
    <message>
        <source>No Alarm</source>
        <translation>Sin alarma</translation>
    </message>
    <message>
        <source>There is an Alarm Memo for </source>
        <translation>Hay una nota con alarma para </translation>
    </message>
    <message>
        <source>The Alarm Memo for </source>
        <translation>La nota con alarma para </translation>
    </message>
    <message>
        <source> can not be shown because of an incorrect password!<byte value="xd"/>
  Switching back to Memo Input Mode.</source>
        <translation> no se puede mostrar porque la contraseña es incorrecta.<byte value="xd"/>
  Se vuelve a la introducción de notas.</translation>
    </message>
    <message>
        <source>There is an invalid alarm in memo number </source>
        <translation>Hay una alarma no válida en la nota número </translation>
    </message>
    <message>
        <source> fix as soon as possible!</source>
        <translation>, corríjala lo antes posible.</translation>
    </message>
    <message>
        <source>Alarm: </source>
        <translation>Alarma: </translation>
    </message>
    <message>
        <source>Memo to: </source>
        <translation>Nota para: </translation>
    </message>
    <message>
        <source>Memo From/About: </source>
        <translation>Nota de/asunto: </translation>
    </message>
    <message>
        <source>Displayed is Memo number </source>
        <translation>Se muestra la nota número </translation>
    </message>
    <message>
        <source>Would you like to find the next memo containing this Text?</source>
        <translation>¿Desea buscar la siguiente nota que contenga este texto?</translation>
    </message>
    <message>
        <source>Memo found,  Find next?</source>
        <translation>Nota encontrada. ¿Buscar la siguiente?</translation>
    </message>
    <message>
        <source>No further memos found containing the Text &apos;</source>
        <translation>No se encontraron más notas con el texto &apos;</translation>
    </message>
    <message>
        <source>No Further Memos Found.</source>
        <translation>No se encontraron más notas.</translation>
    </message>
    <message>
        <source>No records found containing the Text &apos;</source>
        <translation>No se encontraron registros con el texto &apos;</translation>
    </message>
    <message>
        <source>No Records Found.</source>
        <translation>No se encontraron registros.</translation>
    </message>
    <message>
        <source>Make New Memo</source>
        <translation>Crear nota nueva</translation>
    </message>
    <message>
        <source>View Memos</source>
        <translation>Ver notas</translation>
    </message>
    <message>
        <source>Add Memo Mode</source>
        <translation>Nota nueva</translation>
    </message>
    <message>
        <source>Memo Time And Date</source>
        <translation>Hora y fecha de la nota</translation>
    </message>
    <message>
        <source>Click &apos;Make New Memo&apos; to leave a memo.<byte value="xd"/>
Click &apos;View Memos&apos; to view existing memos.</source>
        <translation>Pulse &apos;Crear nota nueva&apos; para dejar una nota.<byte value="xd"/>
Pulse &apos;Ver notas&apos; para ver las notas existentes.</translation>
    </message>
    <message>
        <source>Scribbet Help</source>
        <translation>Ayuda de Scribbet</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>Do you wish to quit Scribbet</source>
        <translation>¿Desea salir de Scribbet</translation>
    </message>
    <message>
        <source>Quitting Scribbet</source>
        <translation>Salir de Scribbet</translation>
    </message>
    <message>
        <source>New Memo is being added, do you wish to save it?</source>
        <translation>Se está añadiendo una nota nueva. ¿Desea guardarla?</translation>
    </message>
    <message>
        <source>Adding Memo?</source>
        <translation>¿Añadir nota?</translation>
    </message>
    <message>
        <source>Alarm memo for </source>
        <translation>Nota con alarma para </translation>
    </message>
    <message>
        <source>The memos&apos; alarms could not be read.</source>
        <translation>No se pudieron leer las alarmas de las notas.</translation>
    </message>
    <message>
        <source>Insufficient information in the present Memo, it will not be saved</source>
        <translation>Información insuficiente en la nota actual, no se guardará</translation>
    </message>
    <message>
        <source>Adding New Memo Number </source>
        <translation>Añadiendo la nota nueva número </translation>
    </message>
    <message>
        <source>Click &apos;Alarm&apos; to set an alarm for this Memo</source>
        <translation>Pulse &apos;Alarma&apos; para fijar una alarma para esta nota</translation>
    </message>
    <message>
        <source> New Memos!</source>
        <translation> notas nuevas.</translation>
    </message>
    <message>
        <source>Update cancelled, only possible while Viewing Memos</source>
        <translation>Modificación cancelada, solo es posible mientras se ven las notas</translation>
    </message>
    <message>
        <source>Memo updated!</source>
        <translation>¡Nota modificada!</translation>
    </message>
    <message>
        <source>Update Successful</source>
        <translation>Modificación correcta</translation>
    </message>
    <message>
        <source>The memos could not be opened.</source>
        <translation>No se pudieron abrir las notas.</translation>
    </message>
    <message>
        <source>The memo could not be read.</source>
        <translation>No se pudo leer la nota.</translation>
    </message>
    <message>
        <source>No Memos to this user!</source>
        <translation>¡No hay notas para este usuario!</translation>
    </message>
    <message>
        <source>Message Time And Date</source>
        <translation>Hora y fecha del mensaje</translation>
    </message>
    <message>
        <source>No Memos Yet</source>
        <translation>Aún no hay notas</translation>
    </message>
    <message>
        <source>Memo No.</source>
        <translation>Nota n.º</translation>
    </message>
    <message>
        <source> (To All)</source>
        <translation> (para todos)</translation>
    </message>
    <message>
        <source>Can&apos;t delete unless Viewing Memos</source>
        <translation>Solo se puede eliminar mientras se ven las notas</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete this memo?</source>
        <translation>¿Seguro que desea eliminar esta nota?</translation>
    </message>
    <message>
        <source>The memo was not deleted; </source>
        <translation>La nota no se eliminó; </translation>
    </message>
    <message>
        <source> keeps all its memos.</source>
        <translation> conserva todas sus notas.</translation>
    </message>
    <message>
        <source>No Memos yet, so no Delete!</source>
        <translation>Aún no hay notas, así que no se puede eliminar.</translation>
    </message>
    <message>
        <source>No Memos</source>
        <translation>No hay notas</translation>
    </message>
    <message>
        <source>This memo was left to &apos;All&apos; users, not &apos;</source>
        <translation>Esta nota se dejó para &apos;All&apos; (todos los usuarios), no para &apos;</translation>
    </message>
    <message>
        <source>Not Your Memo, Delete Anyway?</source>
        <translation>No es su nota. ¿Eliminarla de todos modos?</translation>
    </message>
    <message>
        <source>Can only &apos;Find&apos; while Viewing Memos</source>
        <translation>Solo se puede buscar mientras se ven las notas</translation>
    </message>
    <message>
        <source>How many copies do you want to print?</source>
        <translation>¿Cuántas copias desea imprimir?</translation>
    </message>
    <message>
        <source>The memo was not printed.</source>
        <translation>La nota no se imprimió.</translation>
    </message>
    <message>
        <source>No default printer is set up. Set up a printer and try again.</source>
        <translation>No hay ninguna impresora predeterminada. Configure una impresora e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The printer could not start printing (%1).</source>
        <translation>La impresora no pudo empezar a imprimir (%1).</translation>
    </message>
    <message>
        <source>The printer could not finish printing.</source>
        <translation>La impresora no pudo terminar de imprimir.</translation>
    </message>
    <message>
        <source>Backup Cancelled</source>
        <translation>Copia de seguridad cancelada</translation>
    </message>
    <message>
        <source>One or more of the files do not exist, so backup cancelled</source>
        <translation>Falta uno o más archivos, así que se canceló la copia de seguridad</translation>
    </message>
    <message>
        <source>File backup cancelled because one or more of the data files are in use.  Close all Vesmarin modules, then try again.</source>
        <translation>Copia de seguridad cancelada porque uno o más archivos de datos están en uso.  Cierre todos los módulos de Vesmarin e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>File backup cancelled because </source>
        <translation>Copia de seguridad cancelada porque </translation>
    </message>
    <message>
        <source>BackUp Successful</source>
        <translation>Copia de seguridad correcta</translation>
    </message>
    <message>
        <source>BackUp Complete</source>
        <translation>Copia de seguridad terminada</translation>
    </message>
    <message>
        <source>Restore Cancelled</source>
        <translation>Restauración cancelada</translation>
    </message>
    <message>
        <source>Not All of the Backup files exist, so restore cancelled</source>
        <translation>No existen todos los archivos de la copia, así que se canceló la restauración</translation>
    </message>
    <message>
        <source>File restore cancelled because one or more of the data files are in use.  Close all Vesmarin modules, then try again.</source>
        <translation>Restauración cancelada porque uno o más archivos de datos están en uso.  Cierre todos los módulos de Vesmarin e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>File restore cancelled because </source>
        <translation>Restauración cancelada porque </translation>
    </message>
    <message>
        <source>Restore Successful</source>
        <translation>Restauración correcta</translation>
    </message>
    <message>
        <source>Restore Complete</source>
        <translation>Restauración terminada</translation>
    </message>
    <message>
        <source> could not be copied to </source>
        <translation> no se pudo copiar a </translation>
    </message>
    <message>
        <source>Enter New Number</source>
        <translation>Introducir número nuevo</translation>
    </message>
    <message>
        <source>Enter Rate</source>
        <translation>Introducir tarifa</translation>
    </message>
    <message>
        <source>Invalid rate given, try again!</source>
        <translation>Tarifa no válida, inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Enter Rate in $ / Hour</source>
        <translation>Introducir tarifa en $ / hora</translation>
    </message>
    <message>
        <source>Enter Rate in $ / Minute</source>
        <translation>Introducir tarifa en $ / minuto</translation>
    </message>
    <message>
        <source> holds more records than the program can use; only the first %1 are shown, and the file is not rewritten.</source>
        <translation> contiene más registros de los que el programa puede usar; solo se muestran los primeros %1 y el archivo no se reescribe.</translation>
    </message>
    <message>
        <source>About the Vesmarin Program</source>
        <translation>Acerca del programa Vesmarin</translation>
    </message>
    <message>
        <source>Vesmarin v%1<byte value="xd"/>
This program is an easy to use phone dialer, address and note database.</source>
        <translation>Vesmarin v%1<byte value="xd"/>
Este programa es un marcador telefónico fácil de usar, con una base de datos de direcciones y notas.</translation>
    </message>
    <message>
        <source>Vesmarin Main Form Help</source>
        <translation>Ayuda de la ventana principal de Vesmarin</translation>
    </message>
    <message>
        <source>Invalid Password</source>
        <translation>Contraseña no válida</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Introducir contraseña</translation>
    </message>
    <message>
        <source>Input Password for &apos;</source>
        <translation>Contraseña de &apos;</translation>
    </message>
    <message>
        <source>Not viewing or adding a user, so no user for which to set password!</source>
        <translation>No se está viendo ni añadiendo un usuario, así que no hay usuario al que poner contraseña.</translation>
    </message>
    <message>
        <source>Password Cancelled</source>
        <translation>Contraseña cancelada</translation>
    </message>
    <message>
        <source>Verification Failed, Password not set!</source>
        <translation>La verificación falló, contraseña no establecida.</translation>
    </message>
    <message>
        <source>Enter Existing Password</source>
        <translation>Introducir la contraseña actual</translation>
    </message>
    <message>
        <source>Incorrect Password, Access Denied</source>
        <translation>Contraseña incorrecta, acceso denegado</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>Verification Failed, Password not changed!</source>
        <translation>La verificación falló, contraseña sin cambiar.</translation>
    </message>
    <message>
        <source>Enter New Password</source>
        <translation>Introducir la contraseña nueva</translation>
    </message>
    <message>
        <source>ReEnter Password to Verify</source>
        <translation>Vuelva a introducir la contraseña para verificarla</translation>
    </message>
    <message>
        <source>Displayed is User Record Number </source>
        <translation>Se muestra el registro de usuario número </translation>
    </message>
    <message>
        <source>Would you like to find the next user containing this Text?</source>
        <translation>¿Desea buscar el siguiente usuario que contenga este texto?</translation>
    </message>
    <message>
        <source>User found,  Find next?</source>
        <translation>Usuario encontrado. ¿Buscar el siguiente?</translation>
    </message>
    <message>
        <source>No further users found containing the Text &apos;</source>
        <translation>No se encontraron más usuarios con el texto &apos;</translation>
    </message>
    <message>
        <source>No Further Matching Users Found.</source>
        <translation>No se encontraron más usuarios coincidentes.</translation>
    </message>
    <message>
        <source>No users found containing the Text &apos;</source>
        <translation>No se encontraron usuarios con el texto &apos;</translation>
    </message>
    <message>
        <source>No Matching Users Found.</source>
        <translation>No se encontraron usuarios coincidentes.</translation>
    </message>
    <message>
        <source>No Users</source>
        <translation>No hay usuarios</translation>
    </message>
    <message>
        <source>Users Information Book Help</source>
        <translation>Ayuda del libro de usuarios</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Make New User</source>
        <translation>Crear usuario nuevo</translation>
    </message>
    <message>
        <source>View User Records</source>
        <translation>Ver registros de usuarios</translation>
    </message>
    <message>
        <source>Add User Mode</source>
        <translation>Usuario nuevo</translation>
    </message>
    <message>
        <source>No Users!</source>
        <translation>¡No hay usuarios!</translation>
    </message>
    <message>
        <source>User No.</source>
        <translation>Usuario n.º</translation>
    </message>
    <message>
        <source> has changed since this user was read (it may have been restored). The user now stored there is shown; please check it and try again.</source>
        <translation> ha cambiado desde que se leyó este usuario (puede que se haya restaurado). Se muestra el usuario guardado ahora; compruébelo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Update cancelled, only possible while Viewing User Records</source>
        <translation>Modificación cancelada, solo es posible mientras se ven los usuarios</translation>
    </message>
    <message>
        <source>Insufficient information in the present record, it will not be saved/changed</source>
        <translation>Información insuficiente en el registro actual, no se guardará ni cambiará</translation>
    </message>
    <message>
        <source>User info in this record updated</source>
        <translation>Datos del usuario modificados</translation>
    </message>
    <message>
        <source>Only available while viewing records</source>
        <translation>Solo disponible mientras se ven los registros</translation>
    </message>
    <message>
        <source>Not adding or viewing records, delete not possible</source>
        <translation>No se está añadiendo ni viendo registros, no se puede eliminar</translation>
    </message>
    <message>
        <source>The user was not deleted; </source>
        <translation>El usuario no se eliminó; </translation>
    </message>
    <message>
        <source> keeps all its users.</source>
        <translation> conserva todos sus usuarios.</translation>
    </message>
    <message>
        <source>No records yet, so no Delete!</source>
        <translation>Aún no hay registros, así que no se puede eliminar.</translation>
    </message>
    <message>
        <source>No Records</source>
        <translation>No hay registros</translation>
    </message>
    <message>
        <source>User Deleted</source>
        <translation>Usuario eliminado</translation>
    </message>
    <message>
        <source>Sorting only possible while viewing user records</source>
        <translation>Solo se puede ordenar mientras se ven los usuarios</translation>
    </message>
    <message>
        <source>Sorting Cancelled</source>
        <translation>Ordenación cancelada</translation>
    </message>
    <message>
        <source>The users were not sorted; </source>
        <translation>Los usuarios no se ordenaron; </translation>
    </message>
    <message>
        <source>Users sorted</source>
        <translation>Usuarios ordenados</translation>
    </message>
    <message>
        <source>The users could not be printed.</source>
        <translation>No se pudieron imprimir los usuarios.</translation>
    </message>
    <message>
        <source>, Cost:$</source>
        <translation>, Coste:$</translation>
    </message>
    <message>
        <source>Return Address: The return address for the envelope/s. Supplied by the &apos;User&apos; displayed in the Addresses/Phone Records form.<byte value="xd"/>
Mailing Address: The Mailing address for the envelope/s. Supplied by the record shown in the Addresses/Phone Records form.<byte value="xd"/>
This information can be changed by clicking the appropriate boxes and entering the desired information.<byte value="xd"/>
<byte value="xd"/>
Envelope Type: Select whether the envelope/s to be printed are Business (Sizes 9-12), or Personal (Sizes smaller than 9).<byte value="xd"/>
Number to Print: Use the arrow to increase or decrease the number of envelopes.<byte value="xd"/>
Print: Prints the envelope/s.<byte value="xd"/>
Cancel: Exits.<byte value="xd"/>
</source>
        <translation>Remitente: la dirección del remitente de los sobres. La da el usuario mostrado en los registros de direcciones.<byte value="xd"/>
Destinatario: la dirección de envío de los sobres. La da el registro mostrado en los registros de direcciones.<byte value="xd"/>
Puede cambiar estos datos pulsando en las casillas y escribiendo lo que desee.<byte value="xd"/>
<byte value="xd"/>
Tipo de sobre: elija si los sobres que imprimir son comerciales (tamaños 9-12) o personales (tamaños menores de 9).<byte value="xd"/>
Cantidad: use las flechas para aumentar o reducir el número de sobres.<byte value="xd"/>
Imprimir: imprime los sobres.<byte value="xd"/>
Cancelar: cierra la ventana.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source> envelope/s.<byte value="xd"/>
</source>
        <translation> sobre(s).<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The big grid here lists all logged phone calls for the User displayed in the &apos;User Log:&apos; box.  The current record is darkened.<byte value="xd"/>
<byte value="xd"/>
To change &apos;User&apos; select the desired one from the drop down list box.<byte value="xd"/>
Delete: Deletes the currently selected (darkened in the grid) log record.<byte value="xd"/>
Print: Prints the log file for the selected user.<byte value="xd"/>
File Menu: Allows user to print one or all log records.<byte value="xd"/>
<byte value="xd"/>
User Log: This allows a choice of users and their respective phone log files.</source>
        <translation>La tabla grande muestra todas las llamadas registradas del usuario indicado en la casilla &apos;Registro de:&apos;.  El registro actual aparece oscurecido.<byte value="xd"/>
<byte value="xd"/>
Para cambiar de usuario, elíjalo en la lista desplegable.<byte value="xd"/>
Eliminar: elimina la llamada seleccionada (oscurecida en la tabla).<byte value="xd"/>
Imprimir: imprime el registro del usuario elegido.<byte value="xd"/>
Menú Archivo: permite imprimir una llamada o todas.<byte value="xd"/>
<byte value="xd"/>
Registro de: permite elegir un usuario y su registro de llamadas.</translation>
    </message>
    <message>
        <source>No program on this computer handles phone links (tel:), so the number was not dialed.<byte value="xd"/>
<byte value="xd"/>
To set one up, install a phone or call application (for a mobile phone paired with this computer, a softphone, or a desk phone&apos;s program) and choose it in your desktop&apos;s settings as the default application for phone calls. Or, in a terminal:<byte value="xd"/>
xdg-mime default &lt;the program&gt;.desktop x-scheme-handler/tel<byte value="xd"/>
<byte value="xd"/>
To dial through a modem instead, choose Configure &gt; How to Dial &gt; Modem.</source>
        <translation>Ningún programa de este equipo atiende los enlaces telefónicos (tel:), así que no se marcó el número.<byte value="xd"/>
<byte value="xd"/>
Para configurar uno, instale una aplicación de telefonía (para un móvil emparejado con este equipo, un softphone o el programa de un teléfono de sobremesa) y elíjala en la configuración de su escritorio como aplicación predeterminada para llamadas. O, en un terminal:<byte value="xd"/>
xdg-mime default &lt;el programa&gt;.desktop x-scheme-handler/tel<byte value="xd"/>
<byte value="xd"/>
Para marcar con un módem, elija Configurar &gt; Cómo marcar &gt; Módem.</translation>
    </message>
    <message>
        <source>Use this form to set an alarm for a memo.<byte value="xd"/>
<byte value="xd"/>
OK: Accepts the displayed alarm time and date settings.<byte value="xd"/>
No Alarm: Remove or set no alarm for the current memo.<byte value="xd"/>
Exit: Leaves the Set Alarm form,  no changes will be made.<byte value="xd"/>
Now: Displays the current date &amp; time for the computer.<byte value="xd"/>
Alarm Time: Shows the time for the alarm.<byte value="xd"/>
Alarm Date: Date options for the alarm.<byte value="xd"/>
Today/Next Occurrence: The alarm memo will appear the next time the &apos;Alarm Time&apos; happens.<byte value="xd"/>
Everyday: The alarm memo will display every day at the &apos;Alarm Time&apos;.<byte value="xd"/>
Other: Enter the desired date in the box on the bottom, the present date will be displayed as the default.  Use the same format.</source>
        <translation>Use esta ventana para fijar una alarma para una nota.<byte value="xd"/>
<byte value="xd"/>
OK: acepta la hora y la fecha de alarma mostradas.<byte value="xd"/>
Sin alarma: quita la alarma de la nota actual o no fija ninguna.<byte value="xd"/>
Salir: cierra la ventana Fijar alarma,  sin hacer cambios.<byte value="xd"/>
Ahora: muestra la fecha &amp; la hora actuales del equipo.<byte value="xd"/>
Hora de la alarma: muestra la hora de la alarma.<byte value="xd"/>
Fecha de la alarma: opciones de fecha para la alarma.<byte value="xd"/>
Hoy/próxima vez: la nota con alarma aparecerá la próxima vez que llegue la hora de la alarma.<byte value="xd"/>
Todos los días: la nota con alarma aparecerá cada día a la hora de la alarma.<byte value="xd"/>
Otro: escriba la fecha deseada en la casilla de abajo; se propone la fecha de hoy.  Use el mismo formato.</translation>
    </message>
    <message>
        <source>The main form here is used to access the integrated modules of the program.  To run a module (such as the Phone Dialer) either click the appropriate picture or the appropriate button.<byte value="xd"/>
<byte value="xd"/>
This main screen also allows the user to make a backup copy of all the data files, and if necessary to restore these backup files.  Remember that the restored version will only be as current as the most recent backup.<byte value="xd"/>
<byte value="xd"/>
The separate modules are as follows:<byte value="xd"/>
Phone Dialer: This dials a phone number taken from an existing list, or entered separately, and makes a log file of calls.<byte value="xd"/>
Scribbet: A powerful memo/note system.<byte value="xd"/>
Address Book:  An address storage database.  This provides numbers for the Phone Dialer and allows envelope printing.<byte value="xd"/>
Phone Log:  This displays a list of calls dialed by the &apos;Phone Dialer&apos;.<byte value="xd"/>
</source>
        <translation>Esta ventana principal da acceso a los módulos del programa.  Para abrir un módulo (por ejemplo el marcador telefónico), pulse la imagen o el botón correspondiente.<byte value="xd"/>
<byte value="xd"/>
Esta ventana también permite hacer una copia de seguridad de todos los archivos de datos y, si hace falta, restaurarla.  Recuerde que los datos restaurados solo estarán tan al día como la última copia.<byte value="xd"/>
<byte value="xd"/>
Los módulos son:<byte value="xd"/>
Marcador telefónico: marca un número tomado de una lista o escrito aparte, y anota las llamadas.<byte value="xd"/>
Scribbet: un potente sistema de notas.<byte value="xd"/>
Libreta de direcciones:  una base de datos de direcciones.  Da los números al marcador y permite imprimir sobres.<byte value="xd"/>
Registro de llamadas:  muestra la lista de llamadas hechas con el marcador telefónico.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>This information is used to supply user names for the Phone Dialer user, Scribbet user, Address Book User. For envelope printing the address here is printed as the return address.<byte value="xd"/>
Update: Updates info for a saved record.<byte value="xd"/>
Delete: Removes a user and all associated records.<byte value="xd"/>
Sort: Alphabetize all users by name &amp; if necessary address.<byte value="xd"/>
Undo: Undoes changes made to the current record.<byte value="xd"/>
Find: Finds a desired text string within the records.<byte value="xd"/>
Password: Allows a user to enter a unique password. This password will then be required to access their other records within the other program modules.<byte value="xd"/>
File Menu, Print: Prints all user records.<byte value="xd"/>
<byte value="xd"/>
The scroll bar at the bottom allows navigation through records.  It works like a cassette deck, forward arrow goes to next record, etc.The information boxes are self explanatory. Enter the appropriate info.</source>
        <translation>Estos datos dan los nombres de usuario del marcador telefónico, de Scribbet y de la libreta de direcciones. Al imprimir sobres, la dirección de aquí se imprime como remitente.<byte value="xd"/>
Modificar: guarda los cambios de un registro guardado.<byte value="xd"/>
Eliminar: elimina un usuario y todos sus registros.<byte value="xd"/>
Ordenar: ordena todos los usuarios por nombre &amp; si hace falta por dirección.<byte value="xd"/>
Deshacer: deshace los cambios del registro actual.<byte value="xd"/>
Buscar: busca un texto en los registros.<byte value="xd"/>
Contraseña: permite que un usuario ponga su propia contraseña. Después se pedirá para acceder a sus registros en los demás módulos.<byte value="xd"/>
Menú Archivo, Imprimir: imprime todos los registros de usuarios.<byte value="xd"/>
<byte value="xd"/>
La barra de desplazamiento de abajo permite recorrer los registros.  Funciona como un casete: la flecha hacia delante lleva al registro siguiente, etc. Las casillas se explican solas. Escriba los datos correspondientes.</translation>
    </message>
    <message>
        <source>Character Set</source>
        <translation>Juego de caracteres</translation>
    </message>
    <message>
        <source>%1 does not say which character set its text is in, and it is not UTF-8.
Choose the character set in which the names below read right:</source>
        <translation>%1 no indica en qué juego de caracteres está su texto, y no es UTF-8.
Elija el juego de caracteres con el que los nombres de abajo se leen bien:</translation>
    </message>
    <message>
        <source>(no character set of this name is known)</source>
        <translation>(no se conoce ningún juego de caracteres con este nombre)</translation>
    </message>
    <message>
        <source>Import Contacts: Columns</source>
        <translation>Importar contactos: columnas</translation>
    </message>
    <message>
        <source>The program does not understand the header of this file: none of its column names is one it knows. Choose for each column what it holds, or Cancel.</source>
        <translation>El programa no entiende la cabecera de este archivo: no conoce ninguno de sus nombres de columna. Elija para cada columna lo que contiene, o Cancelar.</translation>
    </message>
    <message>
        <source>Choose for each column what it holds. The columns the program knows are chosen already.</source>
        <translation>Elija para cada columna lo que contiene. Las columnas que el programa conoce ya están elegidas.</translation>
    </message>
    <message>
        <source>Holds</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <source>%1 cannot be imported.<byte value="xd"/>
%2<byte value="xd"/>
%3</source>
        <translation>%1 no se puede importar.<byte value="xd"/>
%2<byte value="xd"/>
%3</translation>
    </message>
    <message>
        <source>%1 could not be read: %2<byte value="xd"/>
%3</source>
        <translation>No se pudo leer %1: %2<byte value="xd"/>
%3</translation>
    </message>
    <message>
        <source>The import was cancelled.<byte value="xd"/>
</source>
        <translation>Se canceló la importación.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Importing contacts...</source>
        <translation>Importando contactos...</translation>
    </message>
    <message>
        <source>Phone Dialer</source>
        <translation>Marcador telefónico</translation>
    </message>
    <message>
        <source>Incoming Alarm Memo!</source>
        <translation>¡Nota con alarma!</translation>
    </message>
    <message>
        <source>Incorrect password, Click OK then enter the correct password when prompted</source>
        <translation>Contraseña incorrecta. Pulse Aceptar y escriba la contraseña correcta cuando se le pida</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>Alarm memo not shown!</source>
        <translation>¡Nota con alarma no mostrada!</translation>
    </message>
    <message>
        <source>The Alarm Memo is displayed, Click OK when done viewing</source>
        <translation>Se muestra la nota con alarma. Pulse Aceptar cuando termine de leerla</translation>
    </message>
    <message>
        <source>Alarm Memo Displayed!</source>
        <translation>¡Nota con alarma mostrada!</translation>
    </message>
    <message>
        <source>Invalid Alarm</source>
        <translation>Alarma no válida</translation>
    </message>
    <message>
        <source>Not Entering a Memo or Viewing Memos, thus can not attach an alarm!</source>
        <translation>No se está escribiendo ni viendo una nota, así que no se puede fijar una alarma.</translation>
    </message>
    <message>
        <source>Alarm not set!</source>
        <translation>¡Alarma no fijada!</translation>
    </message>
    <message>
        <source>Alarm Not Set</source>
        <translation>Alarma no fijada</translation>
    </message>
    <message>
        <source>Scribbet: A powerful memo/note system. Displayed user is shown in the &apos;User/Memo to:&apos; box.<byte value="xd"/>
Update: Updates changes to the present memo during viewing.<byte value="xd"/>
Delete: Remove the current memo.<byte value="xd"/>
Print: Prints the current memo in text form.<byte value="xd"/>
Find: Search for specified text within the memos.<byte value="xd"/>
Alarm: Attach an alarm to the shown Memo.<byte value="xd"/>
Exit: Quit Scribbet.<byte value="xd"/>
Make New Memo: Set Scribbet to receive a new memo.<byte value="xd"/>
Finished Save: Saved the New Memo from above.<byte value="xd"/>
View Memos: Enter Memo Viewing mode.<byte value="xd"/>
Stop View: Leave Memo Viewing mode.<byte value="xd"/>
User/Memo to: The drop down list is supplied by the presently saved users.<byte value="xd"/>
From/About: Optional additional information for the memo.The scroll bar at the bottom moves through the displayed user&apos;s memos while viewing.<byte value="xd"/>
Menu Options:<byte value="xd"/>
File: Text and full graphic {Print Memo(Graphic)} printing of memo.<byte value="xd"/>
Edit: Standard edit commands.<byte value="xd"/>
Memos: Menu versions of memo operations.<byte value="xd"/>
More help available in main help or &apos;Scribbet.txt&apos;.</source>
        <translation>Scribbet: un potente sistema de notas. El usuario mostrado aparece en la casilla &apos;Nota para:&apos;.<byte value="xd"/>
Modificar: guarda los cambios de la nota mostrada.<byte value="xd"/>
Eliminar: elimina la nota actual.<byte value="xd"/>
Imprimir: imprime la nota actual como texto.<byte value="xd"/>
Buscar: busca un texto en las notas.<byte value="xd"/>
Alarma: fija una alarma para la nota mostrada.<byte value="xd"/>
Salir: cierra Scribbet.<byte value="xd"/>
Crear nota nueva: prepara Scribbet para recibir una nota nueva.<byte value="xd"/>
Terminar/Guardar: guarda la nota nueva.<byte value="xd"/>
Ver notas: pasa a ver las notas.<byte value="xd"/>
Dejar de ver: deja de ver las notas.<byte value="xd"/>
Nota para: la lista desplegable ofrece los usuarios guardados.<byte value="xd"/>
De/Asunto: datos opcionales de la nota. La barra de desplazamiento de abajo recorre las notas del usuario mostrado.<byte value="xd"/>
Menús:<byte value="xd"/>
Archivo: impresión de la nota como texto o como gráfico completo {Imprimir esta nota (gráfico)}.<byte value="xd"/>
Editar: las órdenes de edición habituales.<byte value="xd"/>
Notas: las órdenes de las notas como menú.<byte value="xd"/>
Más ayuda en la ayuda principal o en &apos;Scribbet.txt&apos;.</translation>
    </message>
    <message>
        <source>The memos could not be read.</source>
        <translation>No se pudieron leer las notas.</translation>
    </message>
    <message>
        <source>Memo Time and Date</source>
        <translation>Hora y fecha de la nota</translation>
    </message>
    <message>
        <source>Click here to enter phone number</source>
        <translation>Pulse aquí para introducir el número</translation>
    </message>
    <message>
        <source>Click &apos;Make...&apos; or &apos;View..&apos; to Begin</source>
        <translation>Pulse &apos;Crear...&apos; o &apos;Ver...&apos; para empezar</translation>
    </message>
    <message>
        <source>The users could not be read; only &quot;All&quot; is offered.</source>
        <translation>No se pudieron leer los usuarios; solo se ofrece «All» (todos).</translation>
    </message>
    <message>
        <source>The main form here is used to access the integrated modules of the program. To run a module (such as the Phone Dialer) either click the appropriate picture or the appropriate button.<byte value="xd"/>
<byte value="xd"/>
This main screen also allows the user to make a backup copy of all the data files, and if necessary, restore these backup files through the &apos;File&apos; menu. Remember that the restored version will only be as current as the most recent backup.<byte value="xd"/>
<byte value="xd"/>
The separate modules are as follows:<byte value="xd"/>
Phone Dialer: This dials a phone number taken from an existing list, or entered separately, and makes a log file of calls.<byte value="xd"/>
Scribbet: A powerful memo/note system.<byte value="xd"/>
Address/Phone Records: An address storage database. This provides numbers for the Phone Dialer and allows envelope printing.<byte value="xd"/>
Phone Log: This displays a list of calls dialed by the &apos;Phone Dialer&apos;.<byte value="xd"/>
<byte value="xd"/>
User Info: Displays the user info form.<byte value="xd"/>
All modules have specific help. Win95/NT have a comprehensive help file which is duplicated in the &apos;Vesmarin.txt&apos; file included with all versions.</source>
        <translation>Esta ventana principal da acceso a los módulos del programa. Para abrir un módulo (por ejemplo el marcador telefónico), pulse la imagen o el botón correspondiente.<byte value="xd"/>
<byte value="xd"/>
Esta ventana también permite, con el menú &apos;Archivo&apos;, hacer una copia de seguridad de todos los archivos de datos y, si hace falta, restaurarla. Recuerde que los datos restaurados solo estarán tan al día como la última copia.<byte value="xd"/>
<byte value="xd"/>
Los módulos son:<byte value="xd"/>
Marcador telefónico: marca un número tomado de una lista o escrito aparte, y anota las llamadas.<byte value="xd"/>
Scribbet: un potente sistema de notas.<byte value="xd"/>
Direcciones/Registros telefónicos: una base de datos de direcciones. Da los números al marcador y permite imprimir sobres.<byte value="xd"/>
Registro de llamadas: muestra la lista de llamadas hechas con el marcador telefónico.<byte value="xd"/>
<byte value="xd"/>
Usuarios: abre el libro de usuarios.<byte value="xd"/>
Cada módulo tiene su propia ayuda. En Win95/NT hay un archivo de ayuda completo cuyo contenido está también en el archivo &apos;Vesmarin.txt&apos; que acompaña a todas las versiones.</translation>
    </message>
    <message>
        <source>There is no record %1; the file holds %2 records</source>
        <translation>No hay registro %1; el archivo contiene %2 registros</translation>
    </message>
    <message>
        <source>The file can only be read, not written</source>
        <translation>El archivo solo se puede leer, no escribir</translation>
    </message>
    <message>
        <source>The file already holds %1 records, the most it can hold; nothing was written</source>
        <translation>El archivo ya contiene %1 registros, el máximo; no se escribió nada</translation>
    </message>
    <message>
        <source>Another program changed the file meanwhile, so nothing was written. The file has been read again; please try once more.</source>
        <translation>Otro programa cambió el archivo mientras tanto, así que no se escribió nada. El archivo se ha vuelto a leer; inténtelo otra vez.</translation>
    </message>
    <message>
        <source>It is not a plain file (a link, folder, pipe or device is never read or written).</source>
        <translation>No es un archivo normal (un enlace, carpeta, tubería o dispositivo nunca se lee ni se escribe).</translation>
    </message>
    <message>
        <source>It holds more records than the program can use, so it is left as it is.</source>
        <translation>Contiene más registros de los que el programa puede usar, así que se deja como está.</translation>
    </message>
    <message>
        <source>Export Calls</source>
        <translation>Exportar llamadas</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>No calls are listed for %1, so there is nothing to export.</source>
        <translation>No hay llamadas de %1, así que no hay nada que exportar.</translation>
    </message>
    <message>
        <source>Calls of %1.csv</source>
        <translation>Llamadas de %1.csv</translation>
    </message>
    <message>
        <source>The calls could not be written to %1:<byte value="xd"/>
%2</source>
        <translation>No se pudieron escribir las llamadas en %1:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>The serial port %1 is already open.</source>
        <translation>El puerto serie %1 ya está abierto.</translation>
    </message>
    <message>
        <source>The serial port %1 cannot be opened: %2.</source>
        <translation>No se puede abrir el puerto serie %1: %2.</translation>
    </message>
    <message>
        <source>The serial port is not open.</source>
        <translation>El puerto serie no está abierto.</translation>
    </message>
    <message>
        <source>Writing to the serial port %1 failed: %2.</source>
        <translation>Falló la escritura en el puerto serie %1: %2.</translation>
    </message>
    <message>
        <source>The serial port %1 is no longer available.</source>
        <translation>El puerto serie %1 ya no está disponible.</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>HangUp</source>
        <translation>Colgar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Scribbet</source>
        <translation>Scribbet</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Direcciones</translation>
    </message>
    <message>
        <source>PhoneLog</source>
        <translation>Registro de llamadas</translation>
    </message>
    <message>
        <source>No backup copy was replaced; the last backup is kept whole.</source>
        <translation>No se reemplazó ninguna copia de seguridad; la última copia se conserva entera.</translation>
    </message>
    <message>
        <source>No data file was replaced; all four are as they were.</source>
        <translation>No se reemplazó ningún archivo de datos; los cuatro siguen como estaban.</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a link</source>
        <translation>un enlace</translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation>una tubería</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>no un archivo normal</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>proceso %1</translation>
    </message>
    <message>
        <source>process %1 on %2</source>
        <translation>proceso %1 en %2</translation>
    </message>
    <message>
        <source>user %1</source>
        <translation>usuario %1</translation>
    </message>
    <message>
        <source>The lock file of this folder belongs to another user (%1):<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Vesmarin may be running here for that user. If it is not, that user or the computer&apos;s administrator can delete the file; or start Vesmarin in another folder.</source>
        <translation>El archivo de bloqueo de esta carpeta pertenece a otro usuario (%1):<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Puede que Vesmarin se esté ejecutando aquí para ese usuario. Si no es así, ese usuario o el administrador del equipo pueden borrar el archivo; o inicie Vesmarin en otra carpeta.</translation>
    </message>
    <message>
        <source>The lock file of this folder is %1, not a plain file:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Remove or rename it, then start Vesmarin again; or start Vesmarin in another folder.</source>
        <translation>El archivo de bloqueo de esta carpeta es %1, no un archivo normal:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Bórrelo o cámbiele el nombre y vuelva a iniciar Vesmarin; o inicie Vesmarin en otra carpeta.</translation>
    </message>
    <message>
        <source>a running program</source>
        <translation>un programa en ejecución</translation>
    </message>
    <message>
        <source>Vesmarin is already running in this folder, but it does not answer:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Its lock file %2 is held by %3. Close that copy, or start Vesmarin in another folder.</source>
        <translation>Vesmarin ya se está ejecutando en esta carpeta, pero no responde:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Su archivo de bloqueo %2 lo tiene %3. Cierre esa copia o inicie Vesmarin en otra carpeta.</translation>
    </message>
    <message>
        <source> For </source>
        <translation> para </translation>
    </message>
    <message>
        <source>Contacts (*.vcf *.vcard *.csv);;vCard (*.vcf *.vcard);;CSV (*.csv);;All files (*)</source>
        <translation>Contactos (*.vcf *.vcard *.csv);;vCard (*.vcf *.vcard);;CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Name the file with .vcf for vCard or .csv for CSV.<byte value="xd"/>
Nothing was exported.</source>
        <translation>Ponga al archivo la extensión .vcf para vCard o .csv para CSV.<byte value="xd"/>
No se exportó nada.</translation>
    </message>
    <message>
        <source>It is not a plain file (a folder, pipe or device is never read).</source>
        <translation>No es un archivo normal (nunca se lee una carpeta, una tubería ni un dispositivo).</translation>
    </message>
    <message>
        <source>It is too large to be a contacts file.</source>
        <translation>Es demasiado grande para ser un archivo de contactos.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>City/State/Zip</source>
        <translation>Ciudad/Provincia/CP</translation>
    </message>
    <message>
        <source>Country/Other</source>
        <translation>País/Otros</translation>
    </message>
    <message>
        <source>the phone number is longer than the %1 characters of the %2 field</source>
        <translation>el número de teléfono supera los %1 caracteres del campo %2</translation>
    </message>
    <message>
        <source>the address line is longer than the %1 characters of the %2 field</source>
        <translation>la línea de dirección supera los %1 caracteres del campo %2</translation>
    </message>
    <message>
        <source>the city, state and postal code is longer than the %1 characters of the %2 field</source>
        <translation>la ciudad, la provincia y el código postal superan los %1 caracteres del campo %2</translation>
    </message>
    <message>
        <source>contact %1</source>
        <translation>contacto %1</translation>
    </message>
    <message>
        <source>no name and no street</source>
        <translation>sin nombre ni calle</translation>
    </message>
    <message>
        <source>no phone number</source>
        <translation>sin número de teléfono</translation>
    </message>
    <message>
        <source>no phone number that can be dialed</source>
        <translation>ningún número de teléfono que se pueda marcar</translation>
    </message>
    <message>
        <source>%1 already has this name and number</source>
        <translation>%1 ya tiene este nombre y este número</translation>
    </message>
    <message>
        <source>Imported for %1: %2</source>
        <translation>Importado para %1: %2</translation>
    </message>
    <message>
        <source>Shortened to fit their fields: %1</source>
        <translation>Acortados para caber en sus campos: %1</translation>
    </message>
    <message>
        <source>Written more compactly to fit their fields: %1</source>
        <translation>Escritos de forma más compacta para caber en sus campos: %1</translation>
    </message>
    <message>
        <source>Names written in Latin letters: %1</source>
        <translation>Nombres escritos en letras latinas: %1</translation>
    </message>
    <message>
        <source>Characters replaced by the nearest plain letter or &quot;?&quot;: %1</source>
        <translation>Caracteres sustituidos por la letra simple más parecida o &quot;?&quot;: %1</translation>
    </message>
    <message>
        <source>Not imported, as Phone.dat holds at most %1 records: %2</source>
        <translation>No importados, porque Phone.dat admite como máximo %1 registros: %2</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Omitidos: %1</translation>
    </message>
    <message>
        <source>    and %1 more</source>
        <translation>    y %1 más</translation>
    </message>
    <message>
        <source>The file is not a CSV file: it holds bytes that are not text.</source>
        <translation>El archivo no es un archivo CSV: contiene bytes que no son texto.</translation>
    </message>
    <message>
        <source>The file is not a contacts file this program can read: line %1 has more than %2 columns.</source>
        <translation>El archivo no es un archivo de contactos que este programa pueda leer: la línea %1 tiene más de %2 columnas.</translation>
    </message>
    <message>
        <source>The file is not a valid CSV file: the quoted field that begins on line %1 is never closed.</source>
        <translation>El archivo no es un archivo CSV válido: el campo entre comillas que empieza en la línea %1 nunca se cierra.</translation>
    </message>
    <message>
        <source>The file is empty: it holds no contacts.</source>
        <translation>El archivo está vacío: no contiene contactos.</translation>
    </message>
    <message>
        <source>The file has no header row: its first line must name the columns, such as Name, Phone, Address, City, State, Postal Code and Country.</source>
        <translation>El archivo no tiene fila de encabezado: su primera línea debe nombrar las columnas, por ejemplo Name, Phone, Address, City, State, Postal Code y Country.</translation>
    </message>
    <message>
        <source>The program does not understand the header of this file: none of its column names is one it knows.</source>
        <translation>El programa no entiende el encabezado de este archivo: no conoce ninguno de sus nombres de columna.</translation>
    </message>
    <message>
        <source>(not imported)</source>
        <translation>(no se importa)</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Nombre de pila</translation>
    </message>
    <message>
        <source>Middle name</source>
        <translation>Segundo nombre</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Home phone</source>
        <translation>Teléfono de casa</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation>Teléfono móvil</translation>
    </message>
    <message>
        <source>Work phone</source>
        <translation>Teléfono del trabajo</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>Street, second line</source>
        <translation>Calle, segunda línea</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>State or region</source>
        <translation>Provincia o región</translation>
    </message>
    <message>
        <source>Postal code</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>la línea %1</translation>
    </message>
    <message>
        <source>The file is not a vCard file: it holds bytes that are not text.</source>
        <translation>El archivo no es un archivo vCard: contiene bytes que no son texto.</translation>
    </message>
    <message>
        <source>The file is not a vCard file: it does not begin with BEGIN:VCARD.</source>
        <translation>El archivo no es un archivo vCard: no empieza por BEGIN:VCARD.</translation>
    </message>
    <message>
        <source>The file is not a valid vCard file: %1 stands outside a card.</source>
        <translation>El archivo no es un archivo vCard válido: %1 está fuera de una tarjeta.</translation>
    </message>
    <message>
        <source>The file is not a complete vCard file: the card that begins on %1 has no END:VCARD.</source>
        <translation>El archivo no es un archivo vCard completo: la tarjeta que empieza en %1 no tiene END:VCARD.</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Cost($)</source>
        <translation>Coste($)</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Dialing Rules</source>
        <translation>Reglas de marcación</translation>
    </message>
    <message>
        <source>The outside line prefix may hold only digits, &quot;*&quot;, &quot;#&quot;, &quot;,&quot; (a pause) and blanks.</source>
        <translation>El prefijo de línea exterior solo puede contener dígitos, «*», «#», «,» (una pausa) y espacios.</translation>
    </message>
    <message>
        <source>The area code may hold only digits.</source>
        <translation>El código de área solo puede contener dígitos.</translation>
    </message>
    <message>
        <source>The international access prefix may hold only digits.</source>
        <translation>El prefijo internacional solo puede contener dígitos.</translation>
    </message>
    <message>
        <source>The country code may hold only digits.</source>
        <translation>El código de país solo puede contener dígitos.</translation>
    </message>
    <message>
        <source>Invalid setting, try again</source>
        <translation>Valor no válido, inténtelo de nuevo</translation>
    </message>
    <message>
        <source>How Many copies do you want to print</source>
        <translation>¿Cuántas copias desea imprimir</translation>
    </message>
    <message>
        <source>Call From (User)</source>
        <translation>Llamada de (usuario)</translation>
    </message>
    <message>
        <source>Call To</source>
        <translation>Llamada a</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source> Now: </source>
        <translation> Ahora: </translation>
    </message>
    <message>
        <source>Vesmarin Help</source>
        <translation>Ayuda de Vesmarin</translation>
    </message>
    <message>
        <source>%1 is missing: opening %2 creates it.</source>
        <translation>Falta %1: al abrir %2 se crea.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>Falta %1.</translation>
    </message>
    <message>
        <source>Scribbet (the memos)</source>
        <translation>Scribbet (las notas)</translation>
    </message>
    <message>
        <source>the address records</source>
        <translation>los registros de direcciones</translation>
    </message>
    <message>
        <source>the users book</source>
        <translation>el libro de usuarios</translation>
    </message>
    <message>
        <source>the Phone Log</source>
        <translation>el registro de llamadas</translation>
    </message>
    <message>
        <source>Enter Text for which to search.</source>
        <translation>Introduzca el texto que desea buscar.</translation>
    </message>
    <message>
        <source>Enter Text for search</source>
        <translation>Texto de búsqueda</translation>
    </message>
    <message>
        <source> containing the Text &apos;</source>
        <translation> con el texto &apos;</translation>
    </message>
    <message>
        <source>The file is open in this program</source>
        <translation>El archivo está abierto en este programa</translation>
    </message>
    <message>
        <source>Another program keeps the file locked; nothing was changed</source>
        <translation>Otro programa mantiene el archivo bloqueado; no se cambió nada</translation>
    </message>
    <message>
        <source>%1 was not written by this program for %2, so it was not used; it has been removed.</source>
        <translation>%1 no lo escribió este programa para %2, así que no se usó; se ha eliminado.</translation>
    </message>
    <message>
        <source>%1 was not written by this program for %2, so it was not used; it has been renamed %3.</source>
        <translation>%1 no lo escribió este programa para %2, así que no se usó; se ha renombrado como %3.</translation>
    </message>
    <message>
        <source>The new records are not whole records; nothing was changed</source>
        <translation>Los registros nuevos no son registros completos; no se cambió nada</translation>
    </message>
    <message>
        <source>The new contents are not whole records; nothing was changed</source>
        <translation>El contenido nuevo no son registros completos; no se cambió nada</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a server address (https://server/...).</source>
        <translation>&quot;%1&quot; no es una dirección de servidor (https://servidor/...).</translation>
    </message>
    <message>
        <source>The server %1 would be reached over plain http, which sends the password unprotected; plain http is only used with this computer (localhost). Use an https address.</source>
        <translation>Al servidor %1 se llegaría por http simple, que envía la contraseña sin protección; el http simple solo se usa con este equipo (localhost). Use una dirección https.</translation>
    </message>
    <message>
        <source>The sync was cancelled.</source>
        <translation>La sincronización se canceló.</translation>
    </message>
    <message>
        <source>The server %1 refused the login &quot;%2&quot;: check the account&apos;s login and password.</source>
        <translation>El servidor %1 rechazó el usuario &quot;%2&quot;: compruebe el usuario y la contraseña de la cuenta.</translation>
    </message>
    <message>
        <source>The server %1 does not allow this account to do that (403 Forbidden).</source>
        <translation>El servidor %1 no permite eso a esta cuenta (403 Forbidden).</translation>
    </message>
    <message>
        <source>The server %1 does not have the address book or task list any more (404 Not Found).</source>
        <translation>El servidor %1 ya no tiene la libreta de direcciones o la lista de tareas (404 Not Found).</translation>
    </message>
    <message>
        <source>The record was changed on the server %1 meanwhile (412 Precondition Failed).</source>
        <translation>El registro se cambió mientras tanto en el servidor %1 (412 Precondition Failed).</translation>
    </message>
    <message>
        <source>The server %1 has a problem of its own (%2): nothing more was changed; the next sync finishes the work.</source>
        <translation>El servidor %1 tiene un problema propio (%2): no se cambió nada más; la próxima sincronización terminará el trabajo.</translation>
    </message>
    <message>
        <source>The server %1 gave an unexpected answer (%2).</source>
        <translation>El servidor %1 dio una respuesta inesperada (%2).</translation>
    </message>
    <message>
        <source>The server %1 sends the request round in circles (too many redirects).</source>
        <translation>El servidor %1 hace dar vueltas a la petición (demasiadas redirecciones).</translation>
    </message>
    <message>
        <source>The server %1 redirects from https to an unprotected address (%2); the sync was stopped.</source>
        <translation>El servidor %1 redirige de https a una dirección sin protección (%2); la sincronización se detuvo.</translation>
    </message>
    <message>
        <source>The server %1 did not answer within %2 seconds. The records are as they were; the next sync catches up.</source>
        <translation>El servidor %1 no respondió en %2 segundos. Los registros siguen como estaban; la próxima sincronización se pondrá al día.</translation>
    </message>
    <message>
        <source>The certificate of the server %1 does not check out (%2), so the sync was stopped and nothing was sent to it.</source>
        <translation>El certificado del servidor %1 no es válido (%2), así que la sincronización se detuvo y no se le envió nada.</translation>
    </message>
    <message>
        <source>The server %1 cannot be reached (%2). The records are as they were; the next sync catches up.</source>
        <translation>No se puede llegar al servidor %1 (%2). Los registros siguen como estaban; la próxima sincronización se pondrá al día.</translation>
    </message>
    <message>
        <source>The server %1 does not offer address books or task lists (no CardDAV or CalDAV account found there).</source>
        <translation>El servidor %1 no ofrece libretas de direcciones ni listas de tareas (no se encontró allí ninguna cuenta CardDAV o CalDAV).</translation>
    </message>
    <message>
        <source>The server %1 names no place for address books or task lists for &quot;%2&quot;.</source>
        <translation>El servidor %1 no indica ningún lugar para las libretas de direcciones o las listas de tareas de &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The server %1 did not make the new task list &quot;%2&quot; (%3).</source>
        <translation>El servidor %1 no creó la nueva lista de tareas &quot;%2&quot; (%3).</translation>
    </message>
    <message>
        <source>The server %1 did not make the new address book &quot;%2&quot; (%3).</source>
        <translation>El servidor %1 no creó la nueva libreta de direcciones &quot;%2&quot; (%3).</translation>
    </message>
    <message>
        <source>The server %1 has no place for a new address book.</source>
        <translation>El servidor %1 no tiene sitio para una nueva libreta de direcciones.</translation>
    </message>
    <message>
        <source>The server %1 has no place for a new task list.</source>
        <translation>El servidor %1 no tiene sitio para una nueva lista de tareas.</translation>
    </message>
    <message>
        <source>The address record &quot;%1&quot;</source>
        <translation>El registro de dirección &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The card &quot;%1&quot;</source>
        <translation>La tarjeta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The memo &quot;%1&quot;</source>
        <translation>La nota &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot;</source>
        <translation>La tarea &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 holds more records than the program can use, so it is not synchronized; nothing was changed.</source>
        <translation>%1 contiene más registros de los que el programa puede usar, así que no se sincroniza; no se cambió nada.</translation>
    </message>
    <message>
        <source>%1 was left on the server: %2.</source>
        <translation>%1 se quedó en el servidor: %2.</translation>
    </message>
    <message>
        <source>%1 holds %2 records, the most it can</source>
        <translation>%1 contiene %2 registros, el máximo</translation>
    </message>
    <message>
        <source>%1 was taken with its %2 shortened to fit; the server keeps the whole text.</source>
        <translation>%1 se tomó con ajustes (%2); el servidor conserva el texto entero.</translation>
    </message>
    <message>
        <source>%1 was changed both here and on the server: the server&apos;s version is in its place, and this computer&apos;s version is kept as a new memo.</source>
        <translation>%1 se cambió aquí y en el servidor: la versión del servidor ocupa su lugar y la de este equipo se conserva como nota nueva.</translation>
    </message>
    <message>
        <source>%1 was changed both here and on the server: the server&apos;s version is in its place, and this computer&apos;s version is kept as a new record.</source>
        <translation>%1 se cambió aquí y en el servidor: la versión del servidor ocupa su lugar y la de este equipo se conserva como registro nuevo.</translation>
    </message>
    <message>
        <source>%1 was deleted here but changed on the server, so it came back.</source>
        <translation>%1 se eliminó aquí pero se cambió en el servidor, así que ha vuelto.</translation>
    </message>
    <message>
        <source>%1 was deleted on the server but changed here, so it was sent to the server again.</source>
        <translation>%1 se eliminó en el servidor pero se cambió aquí, así que se volvió a enviar al servidor.</translation>
    </message>
    <message>
        <source>It is not a plain file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>%1 is damaged, so it was set aside as %2. No record was changed; the next sync pairs the records with the server&apos;s by their contents.</source>
        <translation>%1 está dañado, así que se apartó como %2. No se cambió ningún registro; la próxima sincronización emparejará los registros con los del servidor por su contenido.</translation>
    </message>
    <message>
        <source>%1 is damaged, so it was left as it is. No record was changed; the next sync pairs the records with the server&apos;s by their contents.</source>
        <translation>%1 está dañado, así que se dejó como está. No se cambió ningún registro; la próxima sincronización emparejará los registros con los del servidor por su contenido.</translation>
    </message>
    <message>
        <source>the card cannot be read (%1)</source>
        <translation>la tarjeta no se puede leer (%1)</translation>
    </message>
    <message>
        <source>it holds %1 cards instead of one</source>
        <translation>contiene %1 tarjetas en lugar de una</translation>
    </message>
    <message>
        <source>its number is longer than the 25 characters of a record</source>
        <translation>su número supera los 25 caracteres de un registro</translation>
    </message>
    <message>
        <source>its address is longer than the fields of a record</source>
        <translation>su dirección supera los campos de un registro</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nombre acortado</translation>
    </message>
    <message>
        <source>characters replaced by the nearest plain letter or &quot;?&quot;: %1</source>
        <translation>caracteres sustituidos por la letra simple más parecida o &quot;?&quot;: %1</translation>
    </message>
    <message>
        <source>it holds no task</source>
        <translation>no contiene ninguna tarea</translation>
    </message>
    <message>
        <source>its text is longer than the %1 characters of a memo</source>
        <translation>su texto supera los %1 caracteres de una nota</translation>
    </message>
    <message>
        <source>it has no text</source>
        <translation>no tiene texto</translation>
    </message>
    <message>
        <source>from/about</source>
        <translation>De/Asunto acortado</translation>
    </message>
    <message>
        <source>New address book...</source>
        <translation>Nueva libreta de direcciones...</translation>
    </message>
    <message>
        <source>New task list...</source>
        <translation>Nueva lista de tareas...</translation>
    </message>
    <message>
        <source>Name of the new address book:</source>
        <translation>Nombre de la nueva libreta de direcciones:</translation>
    </message>
    <message>
        <source>Name of the new task list:</source>
        <translation>Nombre de la nueva lista de tareas:</translation>
    </message>
    <message>
        <source>&amp;Find Address Books and Task Lists</source>
        <translation>&amp;Buscar libretas de direcciones y listas de tareas</translation>
    </message>
    <message>
        <source>Household Sync</source>
        <translation>Sincronización del hogar</translation>
    </message>
    <message>
        <source>Server Account for %1</source>
        <translation>Cuenta del servidor de %1</translation>
    </message>
    <message>
        <source>Kept in the desktop&apos;s secret store. Leave it empty to keep the one stored.</source>
        <translation>Se guarda en el depósito de secretos del escritorio. Déjelo vacío para conservar la guardada.</translation>
    </message>
    <message>
        <source>This desktop has no secret store: the password is asked at each sync and kept nowhere.</source>
        <translation>Este escritorio no tiene depósito de secretos: la contraseña se pide en cada sincronización y no se guarda en ningún sitio.</translation>
    </message>
    <message>
        <source>The records and memos of All sync with this address book and task list.</source>
        <translation>Los registros y las notas de All se sincronizan con esta libreta de direcciones y esta lista de tareas.</translation>
    </message>
    <message>
        <source>%1&apos;s records and memos sync with this address book and task list.</source>
        <translation>Los registros y las notas de %1 se sincronizan con esta libreta de direcciones y esta lista de tareas.</translation>
    </message>
    <message>
        <source>&amp;Server address:</source>
        <translation>Dirección del &amp;servidor:</translation>
    </message>
    <message>
        <source>&amp;Login:</source>
        <translation>&amp;Usuario:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
    <message>
        <source>&amp;Address book:</source>
        <translation>&amp;Libreta de direcciones:</translation>
    </message>
    <message>
        <source>&amp;Task list:</source>
        <translation>Lista de &amp;tareas:</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minutos</translation>
    </message>
    <message>
        <source>Synchronize &amp;every:</source>
        <translation>Sincronizar &amp;cada:</translation>
    </message>
    <message>
        <source>The server address must begin with https:// (plain http:// only for a server on this computer).</source>
        <translation>La dirección del servidor debe empezar por https:// (http:// simple solo para un servidor en este equipo).</translation>
    </message>
    <message>
        <source>Enter the login of the account.</source>
        <translation>Introduzca el usuario de la cuenta.</translation>
    </message>
    <message>
        <source>Do not sync</source>
        <translation>No sincronizar</translation>
    </message>
    <message>
        <source>addresses</source>
        <translation>direcciones</translation>
    </message>
    <message>
        <source>memos</source>
        <translation>notas</translation>
    </message>
    <message>
        <source>Password of %1 on %2:</source>
        <translation>Contraseña de %1 en %2:</translation>
    </message>
    <message>
        <source>Server Password</source>
        <translation>Contraseña del servidor</translation>
    </message>
    <message>
        <source>The sync stopped: %1</source>
        <translation>La sincronización se detuvo: %1</translation>
    </message>
    <message>
        <source>The sync was cancelled. What was done is kept; the next sync finishes the work.</source>
        <translation>La sincronización se canceló. Lo hecho se conserva; la próxima sincronización terminará el trabajo.</translation>
    </message>
    <message>
        <source>The sync is done.</source>
        <translation>La sincronización ha terminado.</translation>
    </message>
    <message>
        <source>Sent: %1</source>
        <translation>Enviados: %1</translation>
    </message>
    <message>
        <source>Received: %1</source>
        <translation>Recibidos: %1</translation>
    </message>
    <message>
        <source>Deleted: %1</source>
        <translation>Eliminados: %1</translation>
    </message>
    <message>
        <source>Changed on both sides, both versions kept: %1</source>
        <translation>Cambiados en ambos lados, se conservan las dos versiones: %1</translation>
    </message>
    <message>
        <source>Deleted on one side but changed on the other, so kept: %1</source>
        <translation>Eliminados en un lado pero cambiados en el otro, así que se conservan: %1</translation>
    </message>
    <message>
        <source>Left on the server: %1</source>
        <translation>Dejados en el servidor: %1</translation>
    </message>
    <message>
        <source>Synchronizing with the server...</source>
        <translation>Sincronizando con el servidor...</translation>
    </message>
    <message>
        <source>Synchronizing with the server: %1 of %2</source>
        <translation>Sincronizando con el servidor: %1 de %2</translation>
    </message>
    <message>
        <source>Cancelling: the record in hand is finished first...</source>
        <translation>Cancelando: primero se termina el registro en curso...</translation>
    </message>
    <message>
        <source>No address book on a server is set up for the records of All.</source>
        <translation>No hay ninguna libreta de direcciones en un servidor configurada para los registros de All.</translation>
    </message>
    <message>
        <source>No task list on a server is set up for the records of All.</source>
        <translation>No hay ninguna lista de tareas en un servidor configurada para los registros de All.</translation>
    </message>
    <message>
        <source>No address book on a server is set up for %1 or for All.</source>
        <translation>No hay ninguna libreta de direcciones en un servidor configurada para %1 ni para All.</translation>
    </message>
    <message>
        <source>No task list on a server is set up for %1 or for All.</source>
        <translation>No hay ninguna lista de tareas en un servidor configurada para %1 ni para All.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Set one up in the users book: Records &gt; Server Account for a user, File &gt; Household Sync for All.</source>
        <translation><byte value="xd"/>
Configúrela en el libro de usuarios: Registros &gt; Cuenta del servidor para un usuario, Archivo &gt; Sincronización del hogar para All.</translation>
    </message>
    <message>
        <source>A sync is running already; try again when it is done.</source>
        <translation>Ya hay una sincronización en curso; inténtelo de nuevo cuando termine.</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>No password was given for &apos;%1&apos;, so %2</source>
        <translation>No se dio ninguna contraseña para &apos;%1&apos;, así que %2</translation>
    </message>
    <message>
        <source>Invalid Password, %1</source>
        <translation>Contraseña no válida, %1</translation>
    </message>
    <message>
        <source>The password was not changed.</source>
        <translation>La contraseña no se cambió.</translation>
    </message>
    <message>
        <source>The users book could not open its file.</source>
        <translation>El libro de usuarios no pudo abrir su archivo.</translation>
    </message>
    <message>
        <source>The users book could not count its users.</source>
        <translation>El libro de usuarios no pudo contar sus usuarios.</translation>
    </message>
    <message>
        <source>The users book could not read this user.</source>
        <translation>El libro de usuarios no pudo leer este usuario.</translation>
    </message>
    <message>
        <source>The users book could not read its users.</source>
        <translation>El libro de usuarios no pudo leer sus usuarios.</translation>
    </message>
    <message>
        <source> has changed since this user was read, and he is no longer stored. What you typed is kept as a new user; click Finished/Save to add it.</source>
        <translation> ha cambiado desde que se leyó este usuario, y ya no está guardado. Lo que escribió se conserva como usuario nuevo; pulse Terminar/Guardar para añadirlo.</translation>
    </message>
    <message>
        <source>the user was not saved</source>
        <translation>el usuario no se guardó</translation>
    </message>
    <message>
        <source>the user was not updated</source>
        <translation>el usuario no se modificó</translation>
    </message>
    <message>
        <source>the server account was not changed</source>
        <translation>la cuenta del servidor no se cambió</translation>
    </message>
    <message>
        <source>View the user whose server account it is first.</source>
        <translation>Muestre primero el usuario al que pertenece la cuenta del servidor.</translation>
    </message>
    <message>
        <source>Server Account</source>
        <translation>Cuenta del servidor</translation>
    </message>
    <message>
        <source>The server account was not changed.</source>
        <translation>La cuenta del servidor no se cambió.</translation>
    </message>
    <message>
        <source>the user was not deleted</source>
        <translation>el usuario no se eliminó</translation>
    </message>
    <message>
        <source>, so this computer&apos;s changed version stays in its place</source>
        <translation>, así que la versión cambiada de este equipo se queda en su lugar</translation>
    </message>
</context>
<context>
    <name>ves::MainWindow</name>
    <message>
        <source>Quitting Vesmarin! Are You Sure You Want to Quit?</source>
        <translation>¡Cerrando Vesmarin! ¿Seguro que desea salir?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
</TS>
